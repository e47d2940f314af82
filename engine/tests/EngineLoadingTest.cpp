/*
 * Checks that a failed engine load gives a reason and leaves a later load possible.
 */
#include "EngineComponent.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using tessaly::engine::EngineComponent;

TEST(EngineLoading, MissingFolderFailsWithReasonThenProgramFolderLoads)
{
    EngineComponent component;
    EXPECT_FALSE(component.LoadEngine("/nonexistent/LibAV"));
    EXPECT_FALSE(component.LastLoadError().empty());

    const char* programDir = std::getenv("TESSALY_PROGRAM_DIR");
    ASSERT_NE(programDir, nullptr);
    EXPECT_TRUE(component.LoadEngine(std::filesystem::path(programDir) / "LibAV")) << component.LastLoadError();
    // This component loads nothing itself, so the loaded state must be shared between components.
    EngineComponent later;
    EXPECT_TRUE(later.EngineLoaded());
}

} // namespace
