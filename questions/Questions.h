#pragma once

#include <string_view>
#include <vector>

#include "QuestionUnit.h"

// Every question beyond D, C and the estimates, in the order their options are declared, their
// findings made and their words written.
const std::vector<const QuestionUnit*>& Questions();
// The one of that name; a caller's bug where there is none.
const QuestionUnit& QuestionNamed(std::string_view name);
