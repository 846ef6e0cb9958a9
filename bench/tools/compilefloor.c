/* The floor of compiling page files on one core: the system calls that
 * webloom-compile makes for each file, and nothing else. Each FILE.wbl is
 * opened, looked at and read to its end in the same pieces; then, as the
 * compile writes FILE.htm through an unnamed file renamed into place, an
 * unnamed file is locked, written with as many bytes as the FILE.htm already
 * there holds (so run the compile once first), linked under a temporary name
 * and renamed over FILE.htm. Like the compile's derived output, neither the
 * file nor its folder is flushed.
 * Usage: compilefloor FILE.wbl... */
#define _GNU_SOURCE
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

enum { PieceSize = 65536 };
static char piece[PieceSize];
static char html[1 << 22];

static int fail(const char* what, const char* path)
{
    perror(path);
    fprintf(stderr, "compilefloor: %s failed\n", what);
    return 1;
}

int main(int argc, char** argv)
{
    char htmlPath[4096];
    char tempPath[4096];
    char self[64];
    for (int i = 1; i < argc; ++i) {
        const char* path = argv[i];
        int fd = open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        struct stat info;
        if (fd < 0 || fstat(fd, &info) != 0)
            return fail("open", path);
        while (read(fd, piece, PieceSize) > 0) {
        }
        close(fd);

        const size_t length = strlen(path);
        if (length < 4 || length + 1 > sizeof htmlPath)
            return fail("name", path);
        memcpy(htmlPath, path, length - 4);
        strcpy(htmlPath + length - 4, ".htm");
        if (lstat(htmlPath, &info) != 0 || (size_t)info.st_size > sizeof html)
            return fail("stat of the compiled file", htmlPath);

        char folder[4096];
        strcpy(folder, htmlPath);
        char* slash = strrchr(folder, '/');
        if (slash)
            *slash = '\0';
        else
            strcpy(folder, ".");
        fd = open(folder, O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
        struct flock lock = {0};
        lock.l_type = F_WRLCK;
        lock.l_whence = SEEK_SET;
        if (fd < 0 || fcntl(fd, F_OFD_SETLK, &lock) != 0 || fchmod(fd, info.st_mode & 07777) != 0)
            return fail("unnamed file", folder);
        if (pwrite(fd, html, (size_t)info.st_size, 0) != info.st_size)
            return fail("write", folder);
        snprintf(self, sizeof self, "/proc/self/fd/%d", fd);
        snprintf(tempPath, sizeof tempPath, "%s/.floor-%d-%d", folder, (int)getpid(), i);
        if (linkat(AT_FDCWD, self, AT_FDCWD, tempPath, AT_SYMLINK_FOLLOW) != 0)
            return fail("link", tempPath);
        close(fd);
        if (rename(tempPath, htmlPath) != 0)
            return fail("rename", htmlPath);
    }
    return 0;
}
