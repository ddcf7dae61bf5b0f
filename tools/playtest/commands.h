#pragma once

#include "playtest/scenario.h"

namespace playtest {

class Session;

/// Throws a `ScenarioError` unless the step is a known command with fitting arguments.
void Check(const Step& step);
/// Throws a `ScenarioError` when the step fails.
void Run(const Step& step, Session& session);

/// One line for each command.
std::string DescribeCommands();

} // namespace playtest
