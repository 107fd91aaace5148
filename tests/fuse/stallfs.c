/*
 * vornarium-stallfs: a read-only FUSE mirror of a folder whose open, read
 * and stat (getattr) of chosen names can be made to hang until released.
 * It stands in for an NFS or sshfs mount that stops answering, or a USB
 * stick pulled out, in the end-to-end tests.
 *
 *     vornarium-stallfs SOURCE MOUNTPOINT CONTROL LOG [fuse options]
 *
 * CONTROL is a text file read again on every operation and every 20 ms
 * while an operation hangs; each line "OP NAME" makes operation OP (open,
 * read or getattr) of NAME hang. NAME is a path inside the mount ("/a/b.png")
 * or a plain name that matches that name in any folder ("b.png"); "*"
 * matches every name but the mount's root. Removing the line (or emptying
 * the file) releases the hangs. Each operation that starts to hang writes
 * "OP PATH" to LOG, so a test can wait until the program has reached it,
 * and "end OP PATH" when it stops hanging.
 *
 * Every hang ends when the file system is unmounted or the daemon is told
 * to end (SIGTERM, SIGINT, SIGHUP): the operation then fails with EIO, so
 * no test leaves a process stuck in the mount. A hung call also ends, with
 * EINTR, when the thread that made it is sent a signal or its process
 * ends, as on a mount with the "intr" option.
 */
#define FUSE_USE_VERSION 31
#define _GNU_SOURCE

#include <dirent.h>
#include <errno.h>
#include <fcntl.h>
#include <fuse.h>
#include <fuse_lowlevel.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <time.h>
#include <unistd.h>

static char source_dir[PATH_MAX];
static char control_path[PATH_MAX];
static char log_path[PATH_MAX];
static atomic_int ending;
static pthread_mutex_t log_lock = PTHREAD_MUTEX_INITIALIZER;

/* Whether the control file holds the line "OP NAME" that matches path. */
static int told_to_hang(const char* op, const char* path) {
    FILE* control = fopen(control_path, "r");
    if (!control)
        return 0;
    const char* base = strrchr(path, '/');
    base = base ? base + 1 : path;
    char line[PATH_MAX + 32];
    int hang = 0;
    size_t op_length = strlen(op);
    while (!hang && fgets(line, sizeof line, control)) {
        line[strcspn(line, "\r\n")] = '\0';
        if (strncmp(line, op, op_length) != 0 || line[op_length] != ' ')
            continue;
        const char* name = line + op_length + 1;
        if (strcmp(name, "*") == 0)
            hang = strcmp(path, "/") != 0;
        else if (name[0] == '/')
            hang = strcmp(name, path) == 0;
        else
            hang = strcmp(name, base) == 0;
    }
    fclose(control);
    return hang;
}

static int session_ended(void) {
    if (atomic_load(&ending))
        return 1;
    struct fuse_context* context = fuse_get_context();
    return context && context->fuse && fuse_session_exited(fuse_get_session(context->fuse));
}

static void note(const char* what, const char* op, const char* path) {
    pthread_mutex_lock(&log_lock);
    FILE* log = fopen(log_path, "a");
    if (log) {
        fprintf(log, "%s%s %s\n", what, op, path);
        fclose(log);
    }
    pthread_mutex_unlock(&log_lock);
}

/* Hangs while the control file says so; 0 once released, -EIO when the
 * file system ends first, -EINTR when the caller is interrupted. */
static int stall(const char* op, const char* path) {
    if (!told_to_hang(op, path))
        return 0;
    note("", op, path);
    const struct timespec tick = {0, 20 * 1000 * 1000};
    int result = 0;
    while (told_to_hang(op, path)) {
        if (session_ended()) {
            result = -EIO;
            break;
        }
        /* The caller had a signal (the kernel says so for every signal,
         * and a thread of an ending process is sent one): the call ends,
         * as on an interruptible network mount. Without it a thread in a
         * call the daemon has taken waits for its answer whatever it is
         * sent, and its process can never end. */
        if (fuse_interrupted()) {
            result = -EINTR;
            break;
        }
        nanosleep(&tick, NULL);
    }
    note("end ", op, path);
    return result;
}

static void source_path(char* out, const char* path) {
    snprintf(out, PATH_MAX, "%s%s", source_dir, path);
}

static void* stall_init(struct fuse_conn_info* conn, struct fuse_config* config) {
    (void)conn;
    /* Every stat and read reaches the daemon: nothing is cached. */
    config->entry_timeout = 0;
    config->attr_timeout = 0;
    config->negative_timeout = 0;
    config->use_ino = 1;
    config->direct_io = 1;
    return NULL;
}

static void stall_destroy(void* data) {
    (void)data;
    atomic_store(&ending, 1);
}

static int stall_getattr(const char* path, struct stat* st, struct fuse_file_info* fi) {
    int stalled = stall("getattr", path);
    if (stalled)
        return stalled;
    if (fi)
        return fstat((int)fi->fh, st) == 0 ? 0 : -errno;
    char real[PATH_MAX];
    source_path(real, path);
    return lstat(real, st) == 0 ? 0 : -errno;
}

static int stall_readlink(const char* path, char* buffer, size_t size) {
    char real[PATH_MAX];
    source_path(real, path);
    ssize_t length = readlink(real, buffer, size - 1);
    if (length < 0)
        return -errno;
    buffer[length] = '\0';
    return 0;
}

static int stall_access(const char* path, int mask) {
    char real[PATH_MAX];
    source_path(real, path);
    return access(real, mask) == 0 ? 0 : -errno;
}

static int stall_readdir(const char* path, void* buffer, fuse_fill_dir_t fill, off_t offset,
                         struct fuse_file_info* fi, enum fuse_readdir_flags flags) {
    (void)offset;
    (void)fi;
    (void)flags;
    char real[PATH_MAX];
    source_path(real, path);
    DIR* dir = opendir(real);
    if (!dir)
        return -errno;
    struct dirent* entry;
    while ((entry = readdir(dir))) {
        struct stat st;
        memset(&st, 0, sizeof st);
        st.st_ino = entry->d_ino;
        st.st_mode = (mode_t)DTTOIF(entry->d_type);
        if (fill(buffer, entry->d_name, &st, 0, 0))
            break;
    }
    closedir(dir);
    return 0;
}

static int stall_open(const char* path, struct fuse_file_info* fi) {
    int stalled = stall("open", path);
    if (stalled)
        return stalled;
    if ((fi->flags & O_ACCMODE) != O_RDONLY)
        return -EROFS;
    char real[PATH_MAX];
    source_path(real, path);
    int fd = open(real, fi->flags);
    if (fd < 0)
        return -errno;
    fi->fh = (uint64_t)fd;
    fi->direct_io = 1;
    return 0;
}

static int stall_read(const char* path, char* buffer, size_t size, off_t offset, struct fuse_file_info* fi) {
    int stalled = stall("read", path);
    if (stalled)
        return stalled;
    ssize_t got = pread((int)fi->fh, buffer, size, offset);
    return got < 0 ? -errno : (int)got;
}

static int stall_release(const char* path, struct fuse_file_info* fi) {
    (void)path;
    close((int)fi->fh);
    return 0;
}

static int stall_statfs(const char* path, struct statvfs* st) {
    char real[PATH_MAX];
    source_path(real, path);
    return statvfs(real, st) == 0 ? 0 : -errno;
}

static const struct fuse_operations operations = {
    .init = stall_init,
    .destroy = stall_destroy,
    .getattr = stall_getattr,
    .readlink = stall_readlink,
    .access = stall_access,
    .readdir = stall_readdir,
    .open = stall_open,
    .read = stall_read,
    .release = stall_release,
    .statfs = stall_statfs,
};

static int absolute(char* out, const char* path) {
    if (!realpath(path, out)) {
        /* The control and log files need not exist yet: keep their
         * folder's real path. */
        char copy[PATH_MAX], folder[PATH_MAX];
        snprintf(copy, sizeof copy, "%s", path);
        char* slash = strrchr(copy, '/');
        const char* name = slash ? slash + 1 : copy;
        if (slash)
            *slash = '\0';
        if (!realpath(slash ? (copy[0] ? copy : "/") : ".", folder))
            return -1;
        int length = snprintf(out, PATH_MAX, "%s/%s", folder, name);
        if (length < 0 || length >= PATH_MAX)
            return -1;
    }
    return 0;
}

int main(int argc, char* argv[]) {
    if (argc < 5) {
        fprintf(stderr, "usage: %s SOURCE MOUNTPOINT CONTROL LOG [fuse options]\n", argv[0]);
        return 2;
    }
    if (!realpath(argv[1], source_dir) || absolute(control_path, argv[3]) || absolute(log_path, argv[4])) {
        perror("vornarium-stallfs");
        return 2;
    }
    /* fuse_main sees: program MOUNTPOINT [options], in the foreground. */
    char* fuse_argv[argc + 2];
    int fuse_argc = 0;
    fuse_argv[fuse_argc++] = argv[0];
    fuse_argv[fuse_argc++] = argv[2];
    fuse_argv[fuse_argc++] = "-f";
    for (int i = 5; i < argc; ++i)
        fuse_argv[fuse_argc++] = argv[i];
    fuse_argv[fuse_argc] = NULL;
    return fuse_main(fuse_argc, fuse_argv, &operations, NULL);
}
