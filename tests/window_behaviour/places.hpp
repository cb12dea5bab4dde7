#pragma once

#include <vector>

#include "form/control_id.hpp"

// Where every control lies in the window's client area, in pixels at 96 dots per inch: the
// control's own left and top plus those of every container it lies in, in twips, divided by 15,
// and its own width and height. For example AfgelegdKM(0): Frame1 (120, 120) + Frame3 (360, 960)
// + Frame4 (360, 720) + Frame6(0) (360, 360) + its own (360, 240) = (1560, 2400) twips, 495 x 375
// twips in size.

namespace kadenzo::testing {

struct PixelRect {
    int left;
    int top;
    int width;
    int height;
};

struct ControlPlace {
    ControlId control;
    PixelRect at96Dpi;
};

inline const std::vector<ControlPlace>& controlPlaces() {
    static const std::vector<ControlPlace> rows{
        {{"Frame1"}, {8, 8, 641, 521}},           {{"Label1"}, {32, 24, 513, 33}},
        {{"Label7"}, {560, 32, 57, 17}},          {{"Label6"}, {560, 56, 73, 25}},
        {{"Frame3"}, {32, 72, 593, 193}},         {{"Label2"}, {56, 96, 553, 33}},
        {{"Frame4"}, {56, 120, 241, 137}},        {{"Frame6", 0}, {80, 144, 193, 49}},
        {{"AfgelegdKM", 0}, {104, 160, 33, 25}},  {{"Label4", 0}, {144, 168, 25, 17}},
        {{"AfgelegdMtr", 0}, {176, 160, 41, 25}}, {{"Label5", 0}, {224, 168, 41, 17}},
        {{"Frame7"}, {80, 200, 193, 49}},         {{"KlokTijdHr", 1}, {88, 216, 33, 25}},
        {{"Label5", 1}, {120, 224, 17, 17}},      {{"KlokTijdMin", 2}, {144, 216, 33, 25}},
        {{"Label5", 2}, {176, 224, 25, 17}},      {{"KlokTijdSec", 3}, {208, 216, 33, 25}},
        {{"Label5", 3}, {240, 224, 25, 17}},      {{"Frame5"}, {336, 120, 257, 137}},
        {{"Frame8"}, {352, 144, 225, 65}},        {{"BerSnelheidVK", 4}, {376, 168, 33, 25}},
        {{"Label4", 2}, {416, 176, 17, 17}},      {{"BerSnelheidAK", 1}, {424, 168, 33, 25}},
        {{"Label4", 1}, {472, 176, 49, 17}},      {{"BerSnelheid"}, {424, 224, 89, 25}},
        {{"Frame2"}, {32, 280, 593, 185}},        {{"Label3"}, {56, 304, 561, 41}},
        {{"Frame9"}, {56, 328, 241, 129}},        {{"Frame6", 1}, {80, 344, 193, 49}},
        {{"AfgelegdKM", 1}, {104, 360, 33, 25}},  {{"Label4", 3}, {144, 368, 25, 17}},
        {{"AfgelegdMtr", 1}, {176, 360, 41, 25}}, {{"Label5", 4}, {224, 368, 41, 17}},
        {{"Frame11"}, {80, 400, 193, 49}},        {{"SnelheidVK", 0}, {120, 416, 33, 25}},
        {{"Label4", 5}, {160, 424, 17, 17}},      {{"SnelheidAK", 0}, {168, 416, 33, 25}},
        {{"Label4", 4}, {216, 424, 49, 17}},      {{"Frame10"}, {336, 328, 257, 129}},
        {{"Frame12"}, {352, 352, 225, 57}},       {{"BerKlokTijdHr", 0}, {360, 376, 33, 25}},
        {{"Label5", 5}, {392, 384, 17, 17}},      {{"BerKlokTijdMin", 0}, {416, 376, 33, 25}},
        {{"Label5", 6}, {448, 384, 25, 17}},      {{"BerKlokTijdSec", 0}, {480, 376, 33, 25}},
        {{"Label5", 7}, {512, 384, 25, 17}},      {{"BerKlokTijd"}, {424, 424, 89, 25}},
    };
    return rows;
}

}  // namespace kadenzo::testing
