#pragma once

#include <gtest/gtest.h>

#include "tests/support/Tempfolder.h"

#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

namespace balka {}  // namespace balka
