// Plays an editor for the recovery tests: holds its run's lock in the
// recovery folder given, keeps one copy there, prints the copy's name and
// runs until its standard input ends, leaving the copy behind.
#include "core/model/pagerecord.h"
#include "core/recovery/processidentity.h"
#include "core/recovery/recoveryfolder.h"

#include <cstdio>
#include <ctime>
#include <unistd.h>

int main(int argc, char** argv)
{
    using namespace webloom;
    if (argc != 2)
        return 2;
    const RecoveryFolder folder(argv[1]);
    const ProcessIdentity self = currentProcess();
    const RunLock lock = folder.lockRun(self);
    if (!lock.held())
        return 3;
    PageRecord page;
    page.append({"!@#NFFF", "Text0", "unsaved in another run"});
    const std::string name = recoveryCopyName(self, 1);
    if (!folder.writeCopy(name, page, {"page1", true, static_cast<std::int64_t>(std::time(nullptr)), self}))
        return 4;
    std::printf("%s\n", name.c_str());
    std::fflush(stdout);
    char byte = 0;
    while (::read(0, &byte, 1) > 0) {
    }
    return 0;
}
