/*
 * Turns a movie's packets into upright BGRA pictures with FFmpeg. Both ways of opening build a
 * State and pass it to adopt, which picks the video stream and opens its decoder. Decoded frames
 * then wait unconverted in a queue that timeAhead, skip and next share, and next alone pays for
 * scaling, premultiplying and turning. Seeking jumps to a key frame, empties that queue and
 * decodes forward, leaving the wanted frame at its front.
 */
#include "media/VideoFileReader.h"

#include "imaging/PixelBufferPool.h"
#include "media/DemuxerCursor.h"
#include "media/FfmpegPointers.h"
#include "media/OutsideMedia.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/display.h>
#include <libavutil/pixdesc.h>
#include <libswscale/swscale.h>
}

#include <opencv2/core.hpp>

#include <algorithm>
#include <cmath>
#include <deque>

namespace qv {

namespace {

struct ScaleFree {
  void operator()(SwsContext* s) const { sws_freeContext(s); }
};

// Clockwise display turn of a stream, snapped to quarter turns.
int streamRotation(const AVStream* stream) {
  double counterClockwise = 0;
  if (const uint8_t* matrix = av_stream_get_side_data(stream, AV_PKT_DATA_DISPLAYMATRIX, nullptr)) {
    counterClockwise = av_display_rotation_get(reinterpret_cast<const int32_t*>(matrix));
  } else if (const AVDictionaryEntry* tag = av_dict_get(stream->metadata, "rotate", nullptr, 0)) {
    counterClockwise = -std::atof(tag->value);  // the tag is clockwise
  }
  // A display matrix that describes no rotation gives NaN, which has no nearest quarter.
  if (!std::isfinite(counterClockwise)) return 0;
  const int quarter = int(std::lround(-counterClockwise / 90.0));
  // The remainder keeps its sign in C++, so 4 is added before the second one. A counterclockwise
  // 90 gives quarter −1, then 3, and so 270 clockwise.
  return ((quarter % 4) + 4) % 4 * 90;
}

// Straight alpha from the scaler made premultiplied, as every PixelBuffer is.
void premultiply(PixelBuffer& buffer) {
  for (int y = 0; y < buffer.height(); ++y) {
    uint8_t* p = buffer.row(y);
    for (int x = 0; x < buffer.width(); ++x, p += 4) {
      const unsigned a = p[3];
      if (a == 255) continue;
      // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255, which is
      // 100.
      for (int c = 0; c < 3; ++c) p[c] = uint8_t((p[c] * a + 127) / 255);
    }
  }
}

// `source` turned clockwise by `degrees` (0, 90, 180, 270).
PixelBuffer rotated(const PixelBuffer& source, int degrees) {
  if (degrees == 0) return source;
  const bool swap = degrees != 180;
  PixelBuffer out = PixelBuffer::make(swap ? source.height() : source.width(),
                                      swap ? source.width() : source.height(), PixelFormat::bgra32Premultiplied,
                                      PixelBuffer::Contents::undefined);
  if (!out) return {};
  // Both matrices only wrap the buffers' memory, with the row stride passed along in case rows are
  // padded. The const_cast is needed for the constructor; the source is just read.
  const cv::Mat from(source.height(), source.width(), CV_8UC4, const_cast<uint8_t*>(source.data()),
                     std::size_t(source.bytesPerRow()));
  cv::Mat to(out.height(), out.width(), CV_8UC4, out.data(), std::size_t(out.bytesPerRow()));
  const int code = degrees == 90 ? cv::ROTATE_90_CLOCKWISE
                   : degrees == 180 ? cv::ROTATE_180
                                    : cv::ROTATE_90_COUNTERCLOCKWISE;
  cv::rotate(from, to, code);
  return out;
}

}  // namespace

// Holds what belongs to one open movie, so closing is a single reset. Members are destroyed in
// reverse order, which is why cancel stands before format: the flag must outlive the demuxer that
// reads it.
struct VideoFileReader::State {
  CancelFlag cancel;  // read by a remote demuxer's interrupt until it is closed
  MediaFormatContext format;
  DemuxerCursor shared;  // in place of `format`, a demuxer read with other readers
  CodecPtr codec;
  PacketPtr packet{av_packet_alloc()};
  std::unique_ptr<SwsContext, ScaleFree> scaler;
  // Converted pictures come back here once nobody holds them: a fresh frame-sized
  // allocation each frame costs page faults worth more than the conversion.
  std::unique_ptr<PixelBufferPool> pictures;
  // Borrowed from the demuxer, so it is valid just as long as that stays open.
  AVStream* stream = nullptr;
  int rotation = 0;
  Size outputSize;
  bool drained = false;       // the demuxer is at its end and the decoder was told
  // Negative until a frame has been timed since opening or the last seek.
  double lastTime = -1;
  struct Timed {
    FramePtr frame;
    double time = 0;
  };
  std::deque<Timed> ahead;  // decoded, not yet handed out
  int idlePictures = 3;

  // Moves the demuxer to the key frame at or before `time` and forgets what
  // was decoded.
  bool seekBefore(double time);

  AVFormatContext* demuxer() const { return shared.isOpen() ? shared.format() : format.get(); }
  int readPacket() { return shared.isOpen() ? shared.read(packet.get()) : av_read_frame(format.get(), packet.get()); }

  // Decodes until `count` frames wait in `ahead`; false when fewer are left.
  bool fillAhead(std::size_t count) {
    while (ahead.size() < count) {
      Timed item{decode(), 0};
      if (!item.frame) return false;
      item.time = timeOf(item.frame.get());
      ahead.push_back(std::move(item));
    }
    return true;
  }

  // Call this once per decoded frame, in order, since a frame without a timestamp is placed one
  // frame interval after lastTime. With a time base of 1/90000 and a start of 3000, a timestamp of
  // 93000 is 1 second; an unstamped frame after it at 25 frames per second lands at 1.04.
  double timeOf(const AVFrame* frame) {
    const double rate = av_q2d(stream->avg_frame_rate);
    int64_t pts = frame->best_effort_timestamp;
    double t;
    if (pts == AV_NOPTS_VALUE) {
      t = lastTime < 0 ? 0 : lastTime + (rate > 0 ? 1 / rate : 1.0 / 30);
    } else {
      const int64_t start = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
      t = double(pts - start) * av_q2d(stream->time_base);
    }
    lastTime = t;
    return t;
  }

  // The next decoded frame in presentation order, or null at the end.
  FramePtr decode() {
    // The decoder is asked for a frame before it is fed, because one packet may yield no frame yet
    // or several. EAGAIN is its request for more input.
    FramePtr frame(av_frame_alloc());
    if (!frame || !packet) return nullptr;
    for (;;) {
      const int got = avcodec_receive_frame(codec.get(), frame.get());
      if (got == 0) return frame;
      if (got != AVERROR(EAGAIN)) return nullptr;  // end of stream or an error
      if (drained) return nullptr;
      const int read = readPacket();
      if (read < 0) {
        drained = true;
        // A null packet starts draining, which releases the frames the decoder still holds back
        // for reordering. A read error is handled the same way as the end of the file.
        avcodec_send_packet(codec.get(), nullptr);
        continue;
      }
      // Having just returned EAGAIN, the decoder has room for a packet. The result is not checked,
      // so a packet it rejects is passed over and reading goes on.
      if (packet->stream_index == stream->index) avcodec_send_packet(codec.get(), packet.get());
      av_packet_unref(packet.get());
    }
  }

  PixelBuffer convert(const AVFrame* frame) {
    const Size display = rotation % 180 == 0 ? Size{double(frame->width), double(frame->height)}
                                             : Size{double(frame->height), double(frame->width)};
    Size target = outputSize.width >= 1 && outputSize.height >= 1 ? outputSize : display;
    int outW = std::clamp(int(target.width), 1, PixelBuffer::maximumSide);
    int outH = std::clamp(int(target.height), 1, PixelBuffer::maximumSide);
    // The target size is for the upright picture. A 1920 × 1080 frame turned by 90 has a target of
    // 1080 × 1920, so it is scaled to 1920 × 1080 and gets its final shape from the turn.
    if (rotation % 180 != 0) std::swap(outW, outH);  // scale first, turn after
    // The call either reuses the old context or frees it and makes another, so ownership is
    // released to it first; keeping the pointer would free it twice.
    scaler.reset(sws_getCachedContext(scaler.release(), frame->width, frame->height, AVPixelFormat(frame->format),
                                      outW, outH, AV_PIX_FMT_BGRA, SWS_BILINEAR, nullptr, nullptr, nullptr));
    if (!scaler) return {};
    // A pool serves one picture size, so a changed output size or frame size replaces it.
    if (!pictures || pictures->width() != outW || pictures->height() != outH)
      pictures = std::make_unique<PixelBufferPool>(outW, outH, PixelFormat::bgra32Premultiplied, idlePictures);
    std::optional<PixelBuffer> pooled = pictures->makeBuffer();
    if (!pooled) return {};
    PixelBuffer out = std::move(*pooled);
    uint8_t* planes[4] = {out.data(), nullptr, nullptr, nullptr};
    int strides[4] = {out.bytesPerRow(), 0, 0, 0};
    if (sws_scale(scaler.get(), frame->data, frame->linesize, 0, frame->height, planes, strides) <= 0) return {};
    // Sources without an alpha channel come out opaque, and premultiplying would change nothing.
    const AVPixFmtDescriptor* desc = av_pix_fmt_desc_get(AVPixelFormat(frame->format));
    if (desc && (desc->flags & AV_PIX_FMT_FLAG_ALPHA)) premultiply(out);
    return rotated(out, rotation);
  }
};

VideoFileReader::VideoFileReader() = default;
VideoFileReader::~VideoFileReader() = default;

bool VideoFileReader::open(const QString& path, const char* formats) {
  close();
  auto state = std::make_unique<State>();
  const char* allowed = formats ? formats : videoContainerFormats;
  if (sharesDemuxer_) {
    if (!state->shared.open(path, allowed)) return false;
  } else {
    state->format = openOutsideMedia(path, allowed);
  }
  return adopt(std::move(state));
}

bool VideoFileReader::open(RemoteInput input) {
  close();
  if (!input) return false;
  auto state = std::make_unique<State>();
  // The flag travels with the demuxer, whose interrupt reads it.
  state->cancel = std::move(input.cancel);
  state->format = std::move(input.format);
  return adopt(std::move(state));
}

// Works on a state of its own and installs it in the last step. Both callers have closed the
// reader by then, so a failure anywhere leaves it closed rather than half open.
bool VideoFileReader::adopt(std::unique_ptr<State> state) {
  AVFormatContext* format = state->demuxer();
  if (!format) return false;
  const AVCodec* decoder = nullptr;
  int index = -1;
  if (state->shared.isOpen()) {
    index = state->shared.readOnlyBest(AVMEDIA_TYPE_VIDEO, -1, &decoder);
  } else {
    index = av_find_best_stream(format, AVMEDIA_TYPE_VIDEO, -1, -1, &decoder, 0);
    // Discarding the other streams spares the demuxer from returning packets that decode would
    // throw away.
    for (unsigned i = 0; index >= 0 && i < format->nb_streams; ++i)
      if (int(i) != index) format->streams[i]->discard = AVDISCARD_ALL;
  }
  if (index < 0 || !decoder) return false;
  state->stream = format->streams[index];
  state->codec.reset(avcodec_alloc_context3(decoder));
  if (!state->codec || avcodec_parameters_to_context(state->codec.get(), state->stream->codecpar) < 0) return false;
  // The thread count has to be set before avcodec_open2, which is when the decoder creates its
  // threads.
  state->codec->thread_count = decodeThreads_;
  state->idlePictures = idlePictures_;
  if (avcodec_open2(state->codec.get(), decoder, nullptr) < 0) return false;
  if (state->codec->width <= 0 || state->codec->height <= 0) return false;
  state->rotation = streamRotation(state->stream);
  state_ = std::move(state);
  return true;
}

void VideoFileReader::close() { state_.reset(); }

bool VideoFileReader::isOpen() const { return bool(state_); }

Size VideoFileReader::frameSize() const {
  if (!state_) return {};
  return {double(state_->codec->width), double(state_->codec->height)};
}

double VideoFileReader::frameRate() const {
  if (!state_) return 0;
  double rate = av_q2d(state_->stream->avg_frame_rate);
  // An unknown rate of 0/0 gives NaN, so the test is written as a negation that catches NaN as
  // well as zero.
  if (!(rate > 0)) rate = av_q2d(state_->stream->r_frame_rate);
  return std::isfinite(rate) && rate > 0 ? rate : 0;
}

double VideoFileReader::duration() const {
  if (!state_) return 0;
  double seconds = 0;
  // The stream's own length is preferred, counted in its time base; the container's, in
  // AV_TIME_BASE units, stands in when the stream declares none.
  if (state_->stream->duration != AV_NOPTS_VALUE)
    seconds = double(state_->stream->duration) * av_q2d(state_->stream->time_base);
  else if (state_->demuxer()->duration != AV_NOPTS_VALUE)
    seconds = double(state_->demuxer()->duration) / AV_TIME_BASE;
  return std::isfinite(seconds) && seconds > 0 ? seconds : 0;
}

int VideoFileReader::rotation() const { return state_ ? state_->rotation : 0; }

Size VideoFileReader::displaySize() const {
  const Size coded = frameSize();
  return rotation() % 180 == 0 ? coded : Size{coded.height, coded.width};
}

void VideoFileReader::setOutputSize(Size size) {
  // The size lives in the state, so it has no effect before opening and is lost on closing. Frames
  // already waiting are unconverted and still take the new size.
  if (state_) state_->outputSize = size;
}

std::optional<double> VideoFileReader::timeAhead(std::size_t index) {
  if (!state_ || !state_->fillAhead(index + 1)) return std::nullopt;
  return state_->ahead[index].time;
}

bool VideoFileReader::skip() {
  if (!state_ || !state_->fillAhead(1)) return false;
  state_->ahead.pop_front();
  return true;
}

std::optional<DecodedFrame> VideoFileReader::next() {
  if (!state_ || !state_->fillAhead(1)) return std::nullopt;
  State::Timed item = std::move(state_->ahead.front());
  // The frame leaves the queue before conversion, so one that fails to convert is not tried again
  // by the next call.
  state_->ahead.pop_front();
  PixelBuffer pixels = state_->convert(item.frame.get());
  if (!pixels) return std::nullopt;
  return DecodedFrame{std::move(pixels), item.time};
}

bool VideoFileReader::State::seekBefore(double time) {
  const int64_t begin = stream->start_time == AV_NOPTS_VALUE ? 0 : stream->start_time;
  // The target counts in the stream's time base from its start: 2 seconds at 1/1000 with a start
  // of 500 gives 2500. Negative times go to the start.
  const int64_t target = begin + int64_t(std::max(time, 0.0) / av_q2d(stream->time_base));
  const int sought = shared.isOpen() ? shared.seek(stream->index, target, AVSEEK_FLAG_BACKWARD)
                                     : av_seek_frame(format.get(), stream->index, target, AVSEEK_FLAG_BACKWARD);
  if (sought < 0) return false;
  // Flushing drops frames from before the jump and also ends draining, so a reader that had
  // reached its end can decode again. The fields reset below must follow suit, or decode would
  // stop at once on drained.
  avcodec_flush_buffers(codec.get());
  ahead.clear();
  drained = false;
  lastTime = -1;
  return true;
}

bool VideoFileReader::seekNear(double time, double tolerance) {
  if (!state_ || !std::isfinite(time) || !state_->seekBefore(time)) return false;
  State& s = *state_;
  // The key frame before `time` often is close enough already; otherwise
  // decode only up to the start of the window.
  std::optional<State::Timed> last;
  while (FramePtr frame = s.decode()) {
    last = State::Timed{std::move(frame), 0};
    last->time = s.timeOf(last->frame.get());
    // For time 10 and tolerance 0.5, a key frame at 9.6 stops the loop at once, while one at 8
    // means decoding on to the first frame from 9.5. If the file ends first, last still holds its
    // final frame.
    if (last->time >= time - tolerance) break;
  }
  if (last) s.ahead.push_back(std::move(*last));
  return true;
}

bool VideoFileReader::seek(double time) {
  if (!state_ || !std::isfinite(time) || !state_->seekBefore(time)) return false;
  State& s = *state_;
  // Decode up to the frame shown at `time`; keep it and the one after it, so
  // only those two are ever converted.
  std::optional<State::Timed> held;
  while (FramePtr frame = s.decode()) {
    State::Timed item{std::move(frame), 0};
    item.time = s.timeOf(item.frame.get());
    // With frames at 0, 0.04 and 0.08 and a time of 0.05, held moves from 0 to 0.04, and 0.08 goes
    // to the queue. The microsecond of slack keeps rounding from rejecting a frame that falls
    // exactly on the time.
    if (!held || item.time <= time + 1e-6) {
      const bool past = item.time > time + 1e-6;
      held = std::move(item);
      // Reached when the very first frame is already later than the time; it is kept because
      // nothing earlier was decoded.
      if (past) break;
      continue;
    }
    s.ahead.push_back(std::move(item));
    break;
  }
  // Goes in front of the later frame queued in the loop, which keeps the queue in presentation
  // order.
  if (held) s.ahead.push_front(std::move(*held));
  return true;
}

}  // namespace qv
