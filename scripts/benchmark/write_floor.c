/* The floor for one generated menu.dat: a process that writes 60 bytes to a temporary file
 * beside the target, flushes them to the disk, renames the file into place and flushes the
 * folder, so that the rename is on the disk too: the steps of any safe write. */
#include <fcntl.h>
#include <libgen.h>
#include <stdio.h>
#include <string.h>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) return 2;
    char temporary[4096];
    if (snprintf(temporary, sizeof temporary, "%s.tmp", argv[1]) >= (int)sizeof temporary) return 2;
    unsigned char record[60];
    memset(record, 0xFF, sizeof record);
    record[58] = '\r';
    record[59] = '\n';
    const int fd = open(temporary, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return 1;
    if (write(fd, record, sizeof record) != (ssize_t)sizeof record || fsync(fd) != 0) return 1;
    if (close(fd) != 0 || rename(temporary, argv[1]) != 0) return 1;
    const int folder = open(dirname(argv[1]), O_RDONLY | O_DIRECTORY);
    if (folder < 0 || fsync(folder) != 0) return 1;
    return close(folder) != 0;
}
