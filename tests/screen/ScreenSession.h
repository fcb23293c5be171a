// The fixture of a test that runs one program on an X server of its own: the
// server and the test's connection to it, the program started with its
// output read line by line, xdotool for the real pointer and keyboard, and
// at the end the program stopped (it must end cleanly) and the server.
//
// The program tells "ready WINDOW WxH" once its window shows; every wait is
// for one of its lines, the end of a program or the deadline only a fault
// reaches.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "screen/Process.h"
#include "screen/XScreen.h"
#include "screen/Xvfb.h"

namespace duvo::test {

using Lines = std::vector<std::string>;

class ScreenSession : public ::testing::Test {
protected:
    void TearDown() override;

    // Starts the server and the connection to it, the pointer parked far
    // from any window (where it shows no tip); the test skips when no server
    // can start.
    void StartScreen();
    // Starts argv on the server, named name in failures, with the variables
    // in set added to this process's environment and those in drop left out
    // (DISPLAY and the SDL video driver given), its standard error in
    // errPath; waits for its ready line and keeps its window. The test fails
    // when the window is not width x height.
    void StartProgram(const std::string& name, const std::vector<std::string>& argv,
                      const std::vector<std::string>& set, const std::vector<std::string>& drop,
                      const std::string& errPath, const std::string& size);

    // Runs xdotool with args on the server.
    void Xdotool(const std::vector<std::string>& args);
    // The next line of the program that starts with prefix (every line
    // before it kept in m_lines); empty, with a failure, when the program
    // ended or the deadline passed first.
    std::string Line(const std::string& prefix);

    static std::string Joined(const Lines& lines);
    static std::string X(int v) { return std::to_string(v); }

    std::unique_ptr<Xvfb> m_server;
    std::unique_ptr<XScreen> m_screen;
    std::unique_ptr<Process> m_app;
    std::string m_name;
    std::uint64_t m_window = 0;
    Lines m_lines;
};

}  // namespace duvo::test
