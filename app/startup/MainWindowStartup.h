#pragma once
// The start-up half of the main window's creation handler: engine loading,
// the settings and working state the other windows share, and the profile
// catalog.

#include <functional>
#include <vector>

class MainWindowDesign;
class ProfileChooser;
class ProfileMenu;
class QFileDialog;
class SkinMessage;
struct TFormat;

namespace tessaly {
class HeldFlag;
}
namespace tessaly::engine {
class TFFDecoder;
class TFFEncoder;
class TFFPlayer;
} // namespace tessaly::engine
namespace tessaly::settings {
class ProgramFolder;
}
namespace tessaly::userprofiles {
class UserProfiles;
}

// What the start-up steps fill and use of the main window.
struct StartupDoors {
    // The window to centre, its output folder box, the start picture and
    // the controls a profile choice enables.
    MainWindowDesign& controls;
    const tessaly::settings::ProgramFolder& programFolder;
    SkinMessage& messages;
    QFileDialog& openDialog;
    tessaly::engine::TFFEncoder& encoder;
    tessaly::engine::TFFPlayer& player;
    tessaly::engine::TFFDecoder& probe;
    std::vector<TFormat>& catalog;
    int& catalogCount;
    tessaly::userprofiles::UserProfiles& userProfiles;
    ProfileChooser& chooser;
    ProfileMenu& profileMenu;
    tessaly::HeldFlag& panelUpdating;
    // Applies a chosen profile to the selected tasks and the settings panel
    // once the panel has connected it.
    const std::function<int(int profile)>& applyChosenProfile;
};

enum class CreationOutcome { Completed, Terminate };

// Runs the steps in their fixed order. A failure shows its message and
// returns Terminate with the remaining steps undone.
CreationOutcome RunCreationSteps(const StartupDoors& doors);
