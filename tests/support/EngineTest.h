#pragma once

#include "engine/platform/ScratchFolder.h"
#include "tests/support/Driver.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

/// The engine running headless in the test's own process, on an empty data folder, with the real content mounted and no
/// scene loaded. Statics are never reset, so a process can run one such test only; scripts/test sees to that.
class EngineTest : public testing::Test, public Driver {
protected:
    /// The engine starts here, so a derived fixture may use it in its own constructor and SetUp.
    EngineTest();
    ~EngineTest() override;
    /// Quits the engine, unless the test has.
    void TearDown() override;

    const Engine::Path& DataFolder() const { return m_Folder.path; }

private:
    void Finish();

    bool m_Finished = false;
    Engine::ScratchFolder m_Folder;
};
