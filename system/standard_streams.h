#pragma once

namespace habcalc {

// What the console does to the process's standard streams and signals, where systems differ.

// Gives each closed standard descriptor /dev/null opened the wrong way round, so it still fails
// like a closed one and no file the run opens can take its number. Nothing where the system
// gives a program its own handles.
void keepStandardDescriptorsOpen();

// Makes a reader that left (SIGPIPE) or a file size limit (SIGXFSZ) fail the write instead of
// ending the process. Nothing where those signals do not exist.
void ignoreSignalsThatEndWrites();

}  // namespace habcalc
