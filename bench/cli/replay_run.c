/* The floor for a whole run of the calculator: a process that does nothing but write a recorded
 * transcript to standard output, one flush a line as the console's contract asks, and recorded
 * report files into the working directory, each with one write. Timed beside the calculator it
 * shows what a run costs beyond starting a process and writing its output.
 *
 * Usage: replay_run DIR, where DIR holds stdout.txt, output.csv and output.txt. */
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

/* The whole file at `path`, or NULL; its size in *size. */
static char* read_whole(const char* path, size_t* size) {
    FILE* in = fopen(path, "rb");
    if (in == NULL) {
        return NULL;
    }
    size_t capacity = 1 << 16;
    char* text = malloc(capacity);
    *size = 0;
    size_t got;
    while (text != NULL && (got = fread(text + *size, 1, capacity - *size, in)) > 0) {
        *size += got;
        if (*size == capacity) {
            capacity *= 2;
            char* larger = realloc(text, capacity);
            if (larger == NULL) {
                free(text);
            }
            text = larger;
        }
    }
    if (ferror(in)) {
        free(text);
        text = NULL;
    }
    fclose(in);
    return text;
}

static int replay_transcript(const char* text, size_t size) {
    size_t start = 0;
    while (start < size) {
        const char* end = memchr(text + start, '\n', size - start);
        const size_t length = end == NULL ? size - start : (size_t)(end - text) - start + 1;
        if (fwrite(text + start, 1, length, stdout) != length || fflush(stdout) != 0) {
            return 0;
        }
        start += length;
    }
    return 1;
}

static int replay_report(const char* text, size_t size, const char* name) {
    FILE* out = fopen(name, "wb");
    if (out == NULL) {
        return 0;
    }
    setvbuf(out, NULL, _IOFBF, size + 1);
    const int written = fwrite(text, 1, size, out) == size;
    return fclose(out) == 0 && written;
}

int main(int argc, char** argv) {
    if (argc != 2) {
        fputs("usage: replay_run DIR\n", stderr);
        return 2;
    }
    static const char* const files[] = {"stdout.txt", "output.csv", "output.txt"};
    char* texts[3] = {NULL, NULL, NULL};
    size_t sizes[3] = {0, 0, 0};
    char path[4096];
    for (int i = 0; i < 3; ++i) {
        snprintf(path, sizeof path, "%s/%s", argv[1], files[i]);
        texts[i] = read_whole(path, &sizes[i]);
        if (texts[i] == NULL) {
            fprintf(stderr, "replay_run: could not read %s\n", path);
            return 1;
        }
    }
    const int ok = replay_transcript(texts[0], sizes[0]) &&
                   replay_report(texts[1], sizes[1], files[1]) &&
                   replay_report(texts[2], sizes[2], files[2]);
    for (int i = 0; i < 3; ++i) {
        free(texts[i]);
    }
    return ok ? 0 : 1;
}
