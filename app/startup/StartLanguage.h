#pragma once
// The language the windows of this start speak: the Preferences' choice in
// Setup.ini, else the system's.

#include "ProgramFolder.h"

#include <string>

std::string StartLanguage(const tessaly::settings::ProgramFolder& programFolder);
