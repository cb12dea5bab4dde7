#pragma once

// The ids of the program's own resources, shared by the resource script and the code. The
// resource compiler reads this file through the C preprocessor: #defines only.

#define IDI_PROGRAM 1
