#pragma once
// The start-up half of the main window's creation handler: engine loading,
// the settings and working state the other windows share, and the profile
// catalog.

class TForm1;

enum class CreationOutcome { Completed, Terminate };

// Runs the steps in their fixed order. A failure shows its message and
// returns Terminate with the remaining steps undone.
CreationOutcome RunCreationSteps(TForm1& form);
