#pragma once
// The C interface of the video module: the FFmpeg decoder (module/VideoReader) built as a shared library of
// its own, "tobble-video.so", so that FFmpeg's libraries are mapped only once a video plays. The game side
// (VideoModule, VideoDecoder) finds the library, asks it for this table and calls the decoder through it.
//
// A decoder is an opaque handle; every call but open takes one that open returned and close has not yet
// closed. Threads are as for VideoDecoder: read_audio, audio_available and audio_capacity from any thread,
// the rest from the thread that opened it.
#include <stddef.h>
#include <stdint.h>

extern "C" {

// Raised when the table changes shape: a module of another version is not used.
#define TOBBLE_VIDEO_API_VERSION 1
// The one symbol the module exports: returns its table.
#define TOBBLE_VIDEO_API_SYMBOL "tobble_video_api"

typedef struct TobbleVideo TobbleVideo;

typedef struct TobbleVideoApi {
    int version;  // TOBBLE_VIDEO_API_VERSION
    // Opens `path` with its sound converted to `rate` and `channels` (0, 0: no sound); NULL with the reason
    // written into `error` (at most `error_size` bytes, NUL-ended) when it cannot be played.
    TobbleVideo* (*open)(const char* path, int rate, int channels, char* error, size_t error_size);
    // Stops the worker and frees the decoder.
    void (*close)(TobbleVideo* video);
    int (*width)(const TobbleVideo* video);
    int (*height)(const TobbleVideo* video);
    double (*duration)(const TobbleVideo* video);
    int (*has_audio)(const TobbleVideo* video);
    // Starts decoding from `seconds`; once only.
    void (*start)(TobbleVideo* video, double seconds);
    // The picture due at `seconds` (RGBA8, width × height, top row first) when it changed since the last call,
    // its time in `time`; NULL otherwise. Waits up to `max_wait_ms`. Valid until the next call.
    const uint8_t* (*frame_at)(TobbleVideo* video, double seconds, int64_t max_wait_ms, double* time);
    size_t (*read_audio)(TobbleVideo* video, int16_t* out, size_t frames);
    size_t (*audio_available)(const TobbleVideo* video);
    size_t (*audio_capacity)(const TobbleVideo* video);
    int (*finished)(const TobbleVideo* video);
    // Writes the reason decoding failed ("" when it has not) as in open.
    void (*failure)(const TobbleVideo* video, char* out, size_t size);
} TobbleVideoApi;

typedef const TobbleVideoApi* (*TobbleVideoApiFunction)(void);

} // extern "C"
