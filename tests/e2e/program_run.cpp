/*
 * Starts a program in a child process, feeds it input, and collects its output, errors and exit
 * status for the tests. The runners share one pattern: prepare strings, pipes or a
 * pseudo-terminal, fork, redirect descriptors in the child and exec, then read in the parent until
 * the program ends. runProgram waits without a time limit; the terminal and conversation runners
 * kill a program that takes too long. Text captured in files goes to a TemporaryDirectory that
 * must outlive the run, and an exit status of -1 stands for no normal exit.
 */
#include "program_run.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace habcalc::testing {
namespace {

// The words of a command line as exec wants them; the strings must outlive the pointers.
std::vector<char*> argvOf(std::vector<std::string>& words) {
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    // exec finds the end of the list by this null pointer: three words give four entries.
    argv.push_back(nullptr);
    return argv;
}

std::vector<std::string> wordsOf(const std::filesystem::path& program,
                                 const std::vector<std::string>& arguments) {
    // The program's path comes first, as the program's own argv[0]; the runners also pass words[0]
    // to exec as the file to start.
    std::vector<std::string> words{program.string()};
    words.insert(words.end(), arguments.begin(), arguments.end());
    return words;
}

// Where the child's standard output goes. The path is a plain pointer made before the fork, so the
// child needs no allocation to use it.
struct ChildOutput {
    StandardOutput kind;
    const char* capturePath;
    int pipeEnd;  // the writing end, for the kinds on a pipe
};

// Only async-signal-safe calls between fork and exec.
bool setUpOutput(const ChildOutput& output) {
    switch (output.kind) {
        case StandardOutput::kCaptured: {
            const int out = open(output.capturePath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
            return out >= 0 && dup2(out, 1) >= 0;
        }
        case StandardOutput::kClosed:
            // A descriptor that was closed already (EBADF) is as good as one closed here.
            return close(1) == 0 || errno == EBADF;
        case StandardOutput::kCapturedFromPipe:
        case StandardOutput::kPipeWithoutReader:
            return dup2(output.pipeEnd, 1) >= 0;
        case StandardOutput::kFullDevice: {
            // Writes to /dev/full fail with ENOSPC, which plays a disk without space.
            const int out = open("/dev/full", O_WRONLY);
            return out >= 0 && dup2(out, 1) >= 0;
        }
    }
    return false;
}

// A closed input wins over a given descriptor, and a descriptor of 0 or more wins over the path.
bool setUpInput(const ProgramSetup& setup, const char* inputPath) {
    if (setup.standardInputClosed) {
        return close(0) == 0 || errno == EBADF;
    }
    const int in = setup.standardInputDescriptor >= 0 ? setup.standardInputDescriptor
                                                      : open(inputPath, O_RDONLY);
    return in >= 0 && dup2(in, 0) >= 0;
}

// The order matters: once setuid has given up root, the process may no longer change its groups.
// Without a user the child keeps the identity of the test.
bool becomeUser(const std::optional<ProgramUser>& user) {
    return !user || (setgroups(user->groups.size(), user->groups.data()) == 0 &&
                     setgid(user->gid) == 0 && setuid(user->uid) == 0);
}

[[noreturn]] void execInChild(const char* program, char* const* argv, char* const* environment,
                              const char* directory, const ProgramSetup& setup,
                              const char* inputPath, const ChildOutput& output,
                              const char* errPath) {
    const int err = open(errPath, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // Standard error joins standard output only after setUpOutput has put the latter in place; the
    // file at errPath then stays empty. The capture files are opened before becomeUser, since
    // their directory is open only to the user running the tests. A failed step ends the child
    // with 127, which the parent sees as an exit status.
    if (err < 0 || dup2(err, 2) < 0 || !setUpOutput(output) ||
        (setup.errorsToOutput && dup2(1, 2) < 0) || !setUpInput(setup, inputPath) ||
        !becomeUser(setup.user) || chdir(directory) != 0) {
        _exit(127);
    }
    // The program starts with the ending signals' default actions, whatever the test runner
    // inherited (a background job's SIGINT is ignored).
    for (const int signal : {SIGINT, SIGTERM, SIGHUP}) {
        std::signal(signal, SIG_DFL);
    }
    // A negative limit means none, while 0 is a real limit under which no file can grow. It
    // survives exec and covers a captured standard output too, as that is a regular file.
    if (setup.fileSizeLimitBytes >= 0) {
        const rlimit limit{static_cast<rlim_t>(setup.fileSizeLimitBytes),
                           static_cast<rlim_t>(setup.fileSizeLimitBytes)};
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            _exit(127);
        }
    }
    execve(program, argv, environment);
    // Reached only when exec failed. _exit skips the exit handlers and stream buffers copied from
    // the test process, which would otherwise run or be flushed twice.
    _exit(127);
}

// The test's environment and `added` ("NAME=value"), as exec wants them; the strings must
// outlive the pointers.
std::vector<char*> environmentOf(std::vector<std::string>& added) {
    std::vector<char*> entries;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        entries.push_back(*entry);
    }
    for (std::string& entry : added) {
        entries.push_back(entry.data());
    }
    entries.push_back(nullptr);
    return entries;
}

// Reads what is there on `descriptor` into `text`; false at its end.
bool drain(int descriptor, std::string& text) {
    // One call reads at most 4096 bytes and waits if there are none yet, so callers that must not
    // block poll first. An interrupted read counts as true, to be tried again. Other errors count
    // as the end, among them the EIO that Linux reports on a pseudo-terminal when its other end is
    // closed.
    char buffer[4096];
    const ssize_t got = read(descriptor, buffer, sizeof buffer);
    if (got > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
        return true;
    }
    return got < 0 && errno == EINTR;
}

// The controlling end of a new pseudo-terminal; ptsname names the other.
int newTerminal() {
    // O_NOCTTY keeps the new terminal from becoming the test runner's controlling terminal. The
    // other end can be opened only after unlockpt.
    const int master = posix_openpt(O_RDWR | O_NOCTTY);
    if (master < 0 || grantpt(master) != 0 || unlockpt(master) != 0) {
        throw std::runtime_error("no pseudo-terminal");
    }
    return master;
}

// What starting the program on a new pseudo-terminal takes: the terminal, a file that captures
// standard output, and the command line as exec wants it.
struct TerminalStart {
    TerminalStart(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                  const std::filesystem::path& workDirectory)
        : master(newTerminal()),
          terminalPath(ptsname(master)),
          outPath((capture.path() / "stdout").string()),
          directory(workDirectory.string()),
          words(wordsOf(program, arguments)),
          argv(argvOf(words)) {}
    // argv points into this object's own words, so a copy would hold pointers into the original.
    TerminalStart(const TerminalStart&) = delete;
    TerminalStart& operator=(const TerminalStart&) = delete;

    // Members are initialized in the order declared here: master before the path asked of it,
    // capture before outPath, words before argv. Reordering them would use values not yet made.
    int master;
    // A copy, because ptsname returns a buffer that its next call may overwrite.
    std::string terminalPath;
    TemporaryDirectory capture;
    std::string outPath;
    std::string directory;
    std::vector<std::string> words;
    std::vector<char*> argv;
};

}  // namespace

// Runs the program to its end and returns its status, texts, peak memory and ending signal.
// Strings and pointer lists are built before the fork, which leaves the child only system calls to
// make.
ProgramRun runProgram(const std::filesystem::path& program,
                      const std::vector<std::string>& arguments,
                      const std::filesystem::path& workDirectory, const ProgramSetup& setup) {
    // Apart from the work directory, so the capture files never show up among the files a run left
    // there.
    const TemporaryDirectory capture;
    const std::string outPath = (capture.path() / "stdout").string();
    const std::string errPath = (capture.path() / "stderr").string();
    const std::string inputPath = setup.standardInput.string();
    const std::string directory = workDirectory.string();
    std::vector<std::string> words = wordsOf(program, arguments);
    const std::vector<char*> argv = argvOf(words);
    std::vector<std::string> added = setup.environment;
    const std::vector<char*> environment = environmentOf(added);

    int pipeEnds[2] = {-1, -1};
    const bool onPipe = setup.standardOutput == StandardOutput::kPipeWithoutReader ||
                        setup.standardOutput == StandardOutput::kCapturedFromPipe;
    if (onPipe && pipe(pipeEnds) != 0) {
        throw std::runtime_error("pipe failed");
    }
    if (setup.standardOutput == StandardOutput::kPipeWithoutReader) {
        close(pipeEnds[0]);  // the reader has gone before the program starts
        pipeEnds[0] = -1;
    }
    const ChildOutput output{setup.standardOutput, outPath.c_str(), pipeEnds[1]};
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        // The child's copy of the reading end must go, or the pipe would still have a reader after
        // the parent closed its own.
        if (pipeEnds[0] >= 0) {
            close(pipeEnds[0]);
        }
        execInChild(words[0].c_str(), argv.data(), environment.data(), directory.c_str(), setup,
                    inputPath.c_str(), output, errPath.c_str());
    }
    // While the parent held a writing end, the reading loop below would never see the end of the
    // pipe.
    if (pipeEnds[1] >= 0) {
        close(pipeEnds[1]);
    }
    std::string out;
    // Reading comes before waiting: a program that fills the pipe blocks until someone reads, and
    // so would never exit.
    if (pipeEnds[0] >= 0) {
        while (drain(pipeEnds[0], out)) {
        }
        close(pipeEnds[0]);
    }
    int status = 0;
    rusage usage{};
    // Without WUNTRACED a stopped child is not reported and the wait simply goes on; it is asked
    // for only when there is a callback to handle the stop.
    const int options = setup.whenStopped ? WUNTRACED : 0;
    for (;;) {
        if (wait4(child, &status, options, &usage) < 0) {
            if (errno != EINTR) {
                throw std::runtime_error(std::string("wait4 failed: ") + std::strerror(errno));
            }
        } else if (WIFSTOPPED(status)) {
            // The loop waits again after the callback, which therefore has to see to it that the
            // child is continued or killed.
            setup.whenStopped(child);
        } else {
            break;
        }
    }
    if (setup.standardOutput == StandardOutput::kCaptured) {
        out = readFile(outPath);
    }
    // An exit with status 2 gives 2 and signal 0; an end by SIGINT gives -1 and signal 2. Linux
    // counts ru_maxrss in kilobytes.
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, out, readFile(errPath), usage.ru_maxrss,
            WIFSIGNALED(status) ? WTERMSIG(status) : 0};
}

// Runs the program with its input on a pseudo-terminal and presses `key` when `prompt` shows up on
// the terminal or on standard error. Standard output goes to the terminal or, without
// `outputOnTerminal`, to a file that fills run.out.
TerminalRun runOnTerminal(const std::filesystem::path& program,
                          const std::vector<std::string>& arguments,
                          const std::filesystem::path& workDirectory, bool outputOnTerminal,
                          const std::string& prompt, char key) {
    TerminalStart launch(program, arguments, workDirectory);
    const int master = launch.master;
    int errPipe[2];
    if (pipe(errPipe) != 0) {
        throw std::runtime_error("pipe failed");
    }

    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        const int terminal = open(launch.terminalPath.c_str(), O_RDWR | O_NOCTTY);
        const int out = outputOnTerminal
                            ? terminal
                            : open(launch.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (terminal < 0 || out < 0 || dup2(terminal, 0) < 0 || dup2(out, 1) < 0 ||
            dup2(errPipe[1], 2) < 0 || chdir(launch.directory.c_str()) != 0) {
            _exit(127);
        }
        close(master);
        close(errPipe[0]);
        execv(launch.words[0].c_str(), launch.argv.data());
        _exit(127);
    }
    // Only the child may hold the writing end, so that the pipe ends when the program does.
    close(errPipe[1]);

    TerminalRun run{-1, {}, {}, {}};
    const auto start = std::chrono::steady_clock::now();
    // An hour back, so that the first key press need not wait for the two-second gap checked
    // below.
    auto lastKey = start - std::chrono::hours(1);
    int status = 0;
    bool exited = false;
    bool errOpen = true;
    // Both conditions are needed: the error pipe can still hold text after the exit, and it can
    // close while the program runs on.
    while (!exited || errOpen) {
        pollfd watched[2] = {{master, POLLIN, 0}, {errPipe[0], POLLIN, 0}};
        // The 50 ms limit lets the exit and time checks below run even when the program is silent.
        // Once the error pipe has ended it is no longer polled.
        poll(watched, errOpen ? 2 : 1, 50);
        if ((watched[0].revents & POLLIN) != 0) {
            drain(master, run.terminal);
        }
        // A closed pipe without data reports only POLLHUP; drain then reads its end and clears
        // errOpen.
        if (errOpen && (watched[1].revents & (POLLIN | POLLHUP)) != 0) {
            errOpen = drain(errPipe[0], run.err);
        }
        const bool prompted = run.terminal.find(prompt) != std::string::npos ||
                              run.err.find(prompt) != std::string::npos;
        const auto now = std::chrono::steady_clock::now();
        // The key is sent again every two seconds while the program runs, in case it was not yet
        // reading at the first press.
        if (!exited && prompted && now - lastKey > std::chrono::seconds(2)) {
            (void)!write(master, &key, 1);
            lastKey = now;
        }
        if (!exited && waitpid(child, &status, WNOHANG) == child) {
            exited = true;
        }
        // After 20 seconds the program is killed and reaped; the result keeps status -1 and
        // whatever text had arrived.
        if (!exited && now - start > std::chrono::seconds(20)) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            close(master);
            close(errPipe[0]);
            return run;
        }
    }
    // The program's last words may still lie in the terminal after its exit. Polling with no wait
    // ends the loop once nothing is left.
    while (drain(master, run.terminal)) {
        pollfd watched{master, POLLIN, 0};
        if (poll(&watched, 1, 0) <= 0) {
            break;
        }
    }
    close(master);
    close(errPipe[0]);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (!outputOnTerminal) {
        run.out = readFile(launch.outPath);
    }
    return run;
}

// Runs the program with only standard error on a pseudo-terminal, input from /dev/null and output
// to a file. It sends `signal` once, as soon as `awaited` has appeared on the terminal.
ErrorTerminalRun runWithErrorOnTerminal(const std::filesystem::path& program,
                                        const std::vector<std::string>& arguments,
                                        const std::filesystem::path& workDirectory,
                                        const std::string& awaited, int signal) {
    TerminalStart launch(program, arguments, workDirectory);
    const int master = launch.master;

    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        const int terminal = open(launch.terminalPath.c_str(), O_RDWR | O_NOCTTY);
        const int in = open("/dev/null", O_RDONLY);
        const int out = open(launch.outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (terminal < 0 || in < 0 || out < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 ||
            dup2(terminal, 2) < 0 || chdir(launch.directory.c_str()) != 0) {
            _exit(127);
        }
        close(master);
        // A signal ignored by the test runner would stay ignored across exec, and the one sent
        // below might then have no effect.
        for (const int ending : {SIGINT, SIGTERM, SIGHUP}) {
            std::signal(ending, SIG_DFL);
        }
        execv(launch.words[0].c_str(), launch.argv.data());
        _exit(127);
    }

    ErrorTerminalRun run{-1, 0, {}, {}};
    const auto start = std::chrono::steady_clock::now();
    // Signal 0 means that none is to be sent, so it counts as sent from the start.
    bool signalled = signal == 0;
    int status = 0;
    for (;;) {
        pollfd watched{master, POLLIN, 0};
        if (poll(&watched, 1, 20) > 0 && (watched.revents & POLLIN) != 0) {
            drain(master, run.terminal);
        }
        // The search covers all the text so far, so `awaited` is found even when it arrived in two
        // reads.
        if (!signalled && run.terminal.find(awaited) != std::string::npos) {
            kill(child, signal);
            signalled = true;
        }
        if (waitpid(child, &status, WNOHANG) == child) {
            break;
        }
        if (std::chrono::steady_clock::now() - start > std::chrono::seconds(20)) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            close(master);
            return run;
        }
    }
    // Takes what is left after the exit. A terminal that is closed and empty reports no POLLIN,
    // which ends the loop.
    for (pollfd watched{master, POLLIN, 0};
         poll(&watched, 1, 0) > 0 && (watched.revents & POLLIN) != 0 && drain(master, run.terminal);
         watched.revents = 0) {
    }
    close(master);
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
    run.out = readFile(launch.outPath);
    return run;
}

namespace {

using Clock = std::chrono::steady_clock;
// Applies to each step afresh and once more to the ending: three steps may take up to about 80
// seconds in all.
constexpr auto kConversationLimit = std::chrono::seconds(20);

// Starts the program with standard input `in`, output `out` and error to `errPath`; the child
// closes `parentEnds`, the parent's ends of its pipes or terminal. With `ownTerminal` the child
// leads a session of its own whose controlling terminal is `in`, so it is its /dev/tty too.
pid_t startConversing(std::vector<std::string>& words, const std::string& directory, int in,
                      int out, const std::string& errPath, std::vector<int> parentEnds,
                      bool ownTerminal) {
    const std::vector<char*> argv = argvOf(words);
    const pid_t child = fork();
    if (child < 0) {
        throw std::runtime_error("fork failed");
    }
    if (child == 0) {
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // setsid comes before TIOCSCTTY, because only a session leader without a controlling
        // terminal can take one. Descriptor 0 is already the terminal by then.
        if (err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
            chdir(directory.c_str()) != 0 ||
            (ownTerminal && (setsid() < 0 || ioctl(0, TIOCSCTTY, 0) < 0))) {
            _exit(127);
        }
        // If the child kept the writing end of its own input pipe, it would never see the end of
        // its input.
        for (const int end : parentEnds) {
            close(end);
        }
        execv(words[0].c_str(), argv.data());
        _exit(127);
    }
    return child;
}

// Reads from `descriptor` into `text` until `awaited` is in it (true), the output ends or
// `deadline` passes (false).
bool readUntil(int descriptor, std::string& text, const std::string& awaited,
               Clock::time_point deadline) {
    // `text` holds the whole conversation so far, so an awaited text that came with an earlier
    // step is met at once, as is an empty one.
    while (text.find(awaited) == std::string::npos) {
        if (Clock::now() > deadline) {
            return false;
        }
        pollfd watched{descriptor, POLLIN, 0};
        if (poll(&watched, 1, 50) <= 0) {
            continue;
        }
        if (!drain(descriptor, text)) {
            return text.find(awaited) != std::string::npos;
        }
    }
    return true;
}

// Reads to the end of the output, then waits for the program; a program that does neither in
// time is ended.
void finishConversation(pid_t child, int fromProgram, Conversation& run) {
    // One deadline covers both the reading and the wait for the exit.
    const Clock::time_point deadline = Clock::now() + kConversationLimit;
    while (Clock::now() < deadline) {
        pollfd watched{fromProgram, POLLIN, 0};
        if (poll(&watched, 1, 50) > 0 && !drain(fromProgram, run.out)) {
            break;
        }
    }
    int status = 0;
    while (waitpid(child, &status, WNOHANG) == 0) {
        if (Clock::now() > deadline) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            // The status stays at the -1 the caller put there.
            return;
        }
        // With no descriptors to watch, poll is just a 10 ms sleep between two looks at the child.
        poll(nullptr, 0, 10);
    }
    run.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Takes the steps, writing to `toProgram` and reading `fromProgram`; a stall ends the program.
bool takeSteps(pid_t child, int toProgram, int fromProgram,
               const std::vector<ConversationStep>& steps, Conversation& run) {
    for (std::size_t step = 0; step < steps.size(); ++step) {
        const std::string& input = steps[step].input;
        // A step with empty input writes nothing and only waits for its text. A partial write
        // counts as a failure.
        if (!input.empty() &&
            write(toProgram, input.data(), input.size()) != static_cast<ssize_t>(input.size())) {
            throw std::runtime_error("could not write to the program");
        }
        if (!readUntil(fromProgram, run.out, steps[step].awaited,
                       Clock::now() + kConversationLimit)) {
            // Steps count from 0, so a program that goes silent in the second step leaves 1 here.
            // The killed child is reaped later by finishConversation.
            run.stall = step;
            kill(child, SIGKILL);
            return false;
        }
    }
    return true;
}

}  // namespace

Conversation converseOverPipes(const std::filesystem::path& program,
                               const std::vector<std::string>& arguments,
                               const std::filesystem::path& workDirectory,
                               const std::vector<ConversationStep>& steps) {
    std::signal(SIGPIPE, SIG_IGN);  // a program that ended early fails the write instead
    const TemporaryDirectory capture;
    const std::string errPath = (capture.path() / "stderr").string();
    std::vector<std::string> words = wordsOf(program, arguments);
    int in[2];
    int out[2];
    if (pipe(in) != 0 || pipe(out) != 0) {
        throw std::runtime_error("pipe failed");
    }
    const pid_t child = startConversing(words, workDirectory.string(), in[0], out[1], errPath,
                                        {in[1], out[0]}, false);
    // The parent drops the child's ends: with out[1] open the output would never end, and with
    // in[0] open a write to a program that has gone would not fail.
    close(in[0]);
    close(out[1]);
    Conversation run{-1, {}, {}, std::nullopt};
    takeSteps(child, in[1], out[0], steps, run);
    // Gives the program the end of its input, which one that reads to the end needs before it can
    // exit; hence it comes before finishConversation.
    close(in[1]);
    finishConversation(child, out[0], run);
    close(out[0]);
    run.err = readFile(errPath);
    return run;
}

// One descriptor serves both directions, so the input cannot be closed on its own: the steps must
// bring the program to its end, or it is killed at the time limit. Unless the program turns echo
// off, what is typed also comes back in run.out.
Conversation converseOnTerminal(const std::filesystem::path& program,
                                const std::vector<std::string>& arguments,
                                const std::filesystem::path& workDirectory,
                                const std::vector<ConversationStep>& steps) {
    const int master = newTerminal();
    const int terminal = open(ptsname(master), O_RDWR | O_NOCTTY);
    if (terminal < 0) {
        throw std::runtime_error("cannot open the pseudo-terminal");
    }
    const TemporaryDirectory capture;
    const std::string errPath = (capture.path() / "stderr").string();
    std::vector<std::string> words = wordsOf(program, arguments);
    const pid_t child =
        startConversing(words, workDirectory.string(), terminal, terminal, errPath, {master}, true);
    // While the parent kept this end open, reading from master would not end with the program.
    close(terminal);
    Conversation run{-1, {}, {}, std::nullopt};
    takeSteps(child, master, master, steps, run);
    finishConversation(child, master, run);
    close(master);
    run.err = readFile(errPath);
    return run;
}

TemporaryDirectory::TemporaryDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "habcalc-test-XXXXXX").string();
    // mkdtemp replaces the six X characters in place, so `pattern` holds the real name afterwards.
    if (mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("mkdtemp failed");
    }
    path_ = pattern;
}

TemporaryDirectory::~TemporaryDirectory() {
    // With an error code remove_all reports failures without throwing, which a destructor must not
    // do.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

// Binary mode keeps CR LF pairs and zero bytes as they are. A file that cannot be opened gives
// empty text, so callers that care check for it first.
std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void writeFile(const std::filesystem::path& path, const std::string& text) {
    // Replaces any earlier content. The stream is a temporary, closed at the end of this
    // statement, so the file is complete when the function returns.
    std::ofstream(path, std::ios::binary) << text;
}

}  // namespace habcalc::testing
