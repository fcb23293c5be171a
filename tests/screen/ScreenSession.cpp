/*
 * Takes a screen test through its stages: StartScreen brings up the server and the connection,
 * StartProgram needs both and waits for the program's ready line, and TearDown takes them down in
 * reverse. Xdotool runs as a separate program that has ended before the test goes on. What the
 * program says passes through Line, which gathers it in m_lines for the failure message.
 */
#include "ScreenSession.h"

#include <signal.h>

namespace duvo::test {

void ScreenSession::StartScreen() {
    std::string reason;
    m_server = Xvfb::Start(&reason);
    // The skip and the assertions return from this method alone, so a test that calls it in its
    // body must check the outcome before it goes on to StartProgram.
    if (!m_server) GTEST_SKIP() << "no X server for the screen tests: " << reason;
    m_screen = std::make_unique<XScreen>(m_server->Display());
    ASSERT_FALSE(m_screen->Failed()) << "no connection to " << m_server->Display();
    Xdotool({"mousemove", "1000", "700"});
}

void ScreenSession::StartProgram(const std::string& name, const std::vector<std::string>& argv,
                                 const std::vector<std::string>& set, const std::vector<std::string>& drop,
                                 const std::string& errPath, const std::string& size) {
    m_name = name;
    std::vector<std::string> variables{"DISPLAY=" + m_server->Display(), "SDL_VIDEODRIVER=x11"};
    variables.insert(variables.end(), set.begin(), set.end());
    std::vector<std::string> dropped{"WAYLAND_DISPLAY"};
    dropped.insert(dropped.end(), drop.begin(), drop.end());
    Process::Options options;
    options.env = Environment(variables, dropped);
    options.errPath = errPath;
    std::string error;
    m_app = Process::Start(argv, options, &error);
    ASSERT_TRUE(m_app) << error;
    const std::string ready = Line("ready ");
    ASSERT_FALSE(ready.empty());
    // "ready " is six characters, and stoull stops at the next space: "ready 4194307 900x600"
    // gives window 4194307, and the text after the last space is the size.
    m_window = std::stoull(ready.substr(6));
    ASSERT_EQ(ready.substr(ready.rfind(' ') + 1), size);
}

void ScreenSession::TearDown() {
    if (m_app) {
        // A second Wait gives -1, so a test that has itself waited for the program's end must
        // reset m_app, or this expectation fails.
        EXPECT_EQ(m_app->Stop(SIGTERM, Deadline()), 0) << m_name << " did not end cleanly:\n"
                                                       << m_app->Errors();
    }
    m_app.reset();
    m_screen.reset();
    m_server.reset();
}

void ScreenSession::Xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    Process::Options options;
    options.env = Environment({"DISPLAY=" + m_server->Display()});
    std::string error;
    std::unique_ptr<Process> tool = Process::Start(argv, options, &error);
    ASSERT_TRUE(tool) << error;
    ASSERT_EQ(tool->Wait(Deadline()), 0) << "xdotool failed";
}

std::string ScreenSession::Line(const std::string& prefix) {
    // One deadline covers the whole search, however many other lines come in between.
    const Clock::time_point deadline = Deadline();
    while (std::optional<std::string> line = m_app->ReadLine(deadline)) {
        m_lines.push_back(*line);
        if (line->rfind(prefix, 0) == 0) return *line;
    }
    ADD_FAILURE() << "no line \"" << prefix << "...\" from " << m_name << "; it said:\n"
                  << Joined(m_lines) << "and on its standard error:\n"
                  << m_app->Errors();
    return {};
}

std::string ScreenSession::Joined(const Lines& lines) {
    std::string text;
    for (const std::string& line : lines) text += "  " + line + "\n";
    return text;
}

}  // namespace duvo::test
