/*
 * Builds the Dutch texts the form shows and speaks. Prompts and field names come straight from
 * switches over their enums. failureText turns a Failure's subject, kind and optional field into
 * one sentence. The answer functions join the result's digit texts into sentences.
 */
#include "form/texts.hpp"

namespace kadenzo {
namespace {

// "1 minuut" but "2 minuten", "0 minuten" and "-1 minuten".
std::string count(const std::string& number, std::string_view one, std::string_view many) {
    // The test is on the text, so "01" or " 1" still takes the plural form.
    return number + ' ' + std::string(number == "1" ? one : many);
}

}  // namespace

std::string_view promptText(Prompt prompt) {
    switch (prompt) {
        case Prompt::Kilometres:
            return " Het aantal kilometers moet liggen tussen 0 en 99 ";
        case Prompt::Metres:
            return " Het aantal meters moet liggen tussen 0 en 999 ";
        case Prompt::ClockTimeEmpty:
            return " De Kloktijd velden mogen niet leeg blijven ";
        case Prompt::MinutesSecondsRange:
            return " Het aantal Minuten en Seconden moet liggen tussen 0 en 59 ";
    }
    // Reached only for a value that is none of the enumerators; the caller then gets an empty
    // view.
    return {};
}

std::string_view fieldName(Field field) {
    switch (field) {
        case Field::Kilometres:
            return "kilometers";
        case Field::Metres:
            return "meters";
        case Field::Hours:
            return "uren";
        case Field::Minutes:
            return "minuten";
        case Field::Seconds:
            return "seconden";
        case Field::WholeKmh:
            return "snelheid in hele km/uur";
        case Field::Hundredths:
            return "honderdsten km/uur";
    }
    return {};
}

std::string failureText(const Failure& failure) {
    // A Field failure that names no field skips this branch and ends in the general sentence at
    // the bottom.
    if (failure.subject == Subject::Field && failure.field) {
        const std::string name(fieldName(*failure.field));
        // Also for an empty field and for a sign: each field takes digits only.
        if (failure.kind == FailureKind::ConversionFailure) {
            return "Vul bij " + name + " een getal in van alleen cijfers.";
        }
        // Every kind other than ConversionFailure, such as an overflow, counts here as input too
        // large.
        return "De invoer bij " + name + " is te groot om mee te rekenen.";
    }
    // Division by zero is tested before the plain clock-time case, so a zero clock time gets its
    // own sentence rather than the too-large one.
    if (failure.kind == FailureKind::DivisionByZero && failure.subject == Subject::ClockTime) {
        return "De kloktijd is nul; daarmee is geen snelheid te berekenen.";
    }
    if (failure.kind == FailureKind::DivisionByZero && failure.subject == Subject::Speed) {
        return "De snelheid is nul; daarmee is geen kloktijd te berekenen.";
    }
    if (failure.subject == Subject::ClockTime) {
        return "De kloktijd is te groot om mee te rekenen.";
    }
    // Left for a Speed overflow, a Result failure and any other combination.
    return "De uitkomst is te groot om mee te rekenen.";
}

std::string windowFailureText(unsigned long errorCode) {
    const std::string text = "Het venster kan niet worden geopend";
    // 0 means Windows gave no code; code 5, for example, gives "… geopend (foutcode 5).".
    if (errorCode == 0) {
        return text + '.';
    }
    return text + " (foutcode " + std::to_string(errorCode) + ").";
}

std::string speedAnswer(const SpeedResult& result) {
    // Both parts are joined exactly as given, with a comma as decimal sign; no padding is added to
    // the hundredths.
    return "Snelheid: " + result.whole + ',' + result.hundredths + " km per uur";
}

std::string clockTimeAnswer(const ClockTimeResult& result) {
    // Only minutes and seconds go through count; "uur" serves for any number of hours.
    return "Kloktijd: " + result.hours + " uur, " + count(result.minutes, "minuut", "minuten") +
           ", " + count(result.seconds, "seconde", "seconden");
}

}  // namespace kadenzo
