#include "form/sections.hpp"

#include "calc/clock_time.hpp"
#include "calc/speed.hpp"
#include "form/texts.hpp"

namespace kadenzo {
namespace {

// The input field that holds what the calculation calls `field`.
ControlId inputOf(const Section& section, Field field) {
    for (std::size_t i = 0; i < section.fields.size(); ++i) {
        if (section.fields[i] == field) {
            return section.inputs[i];
        }
    }
    return section.button;  // no calculation names a field its section does not read
}

// A message ends the press: the answer of an earlier press no longer stands, and afterwards the
// field to correct, where there is one, has the focus.
void addMessage(Effects& effects, const Section& section, MessageIcon icon, std::string_view title,
                std::string text, std::optional<Field> fieldAtFault) {
    effects.emplace_back(Describe{section.button, {}});
    effects.emplace_back(ShowMessage{icon, title, std::move(text)});
    if (fieldAtFault) {
        effects.emplace_back(SelectField{inputOf(section, *fieldAtFault)});
    }
}

void addFailure(Effects& effects, const Section& section, const Failure& failure) {
    addMessage(effects, section, MessageIcon::Error, failureTitle, failureText(failure),
               failure.field);
}

void addResults(Effects& effects, const Section& section,
                std::initializer_list<std::string> texts) {
    auto result = section.results.begin();
    for (const std::string& text : texts) {
        effects.emplace_back(WriteText{*result++, text});
    }
}

}  // namespace

Effects pressSpeed(std::span<const std::string_view> in) {
    const SpeedOutcome outcome = calculateSpeed({in[0], in[1], in[2], in[3], in[4]});
    const Section& section = speedSection;
    Effects effects;
    if (const auto* result = std::get_if<SpeedResult>(&outcome)) {
        addResults(effects, section, {result->whole, result->hundredths});
        effects.emplace_back(Describe{section.button, speedAnswer(*result)});
    } else if (const auto* error = std::get_if<InputError>(&outcome)) {
        addMessage(effects, section, MessageIcon::Warning, inputErrorTitle,
                   std::string(promptText(error->prompt)), error->field);
    } else {
        addFailure(effects, section, std::get<Failure>(outcome));
    }
    return effects;
}

Effects pressClockTime(std::span<const std::string_view> in) {
    const ClockTimeOutcome outcome = calculateClockTime({in[0], in[1], in[2], in[3]});
    const Section& section = clockTimeSection;
    Effects effects;
    // The rewritten hundredths go into the field first, also when a failure follows.
    if (outcome.rewrittenHundredths) {
        effects.emplace_back(
            WriteText{inputOf(section, Field::Hundredths), *outcome.rewrittenHundredths});
    }
    if (const auto* result = std::get_if<ClockTimeResult>(&outcome.result)) {
        addResults(effects, section, {result->hours, result->minutes, result->seconds});
        effects.emplace_back(Describe{section.button, clockTimeAnswer(*result)});
    } else {
        addFailure(effects, section, std::get<Failure>(outcome.result));
    }
    return effects;
}

}  // namespace kadenzo
