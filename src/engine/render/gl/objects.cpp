/*
 * Creates, fills and deletes OpenGL ES objects. A `Handle` owns each name, and the other classes
 * bind it and leave it bound, so they all share the context's bindings as state: a program has to
 * be in use before `Set`, and a target begun before drawing. Vertices go in through `Geometry` and
 * bitmaps through `Texture`, while what is drawn in a `Target` comes out by `CopyTo` or
 * `ReadPixels`. The context must be current whenever one of these objects is made, used or
 * destroyed.
 */
#include "engine/render/gl/objects.h"

#include <algorithm>
#include <numeric>

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "engine/base/assets.h"
#include "engine/base/errors.h"

namespace skidline::gl {
namespace {

template <class ReadLog>
std::string FirstLogLine(ReadLog readLog, GLuint object) {
    // The zeroed buffer ends the text even if GL writes nothing. A log beyond 511 characters is
    // cut.
    std::array<char, 512> log{};
    readLog(object, log.size(), nullptr, log.data());
    const std::string text = log.data();
    return text.substr(0, text.find('\n'));
}

void AttachShader(GLuint program, GLenum stage, std::string_view file) {
    const std::string asset = fmt::format("shaders/{}", file), source = Assets::Read(asset);
    const char* text = source.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    glDeleteShader(shader);  // It lives on for as long as the program does.

    GLint compiled = 0;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
    if (!compiled) throw FatalError(asset + ": " + FirstLogLine(glGetShaderInfoLog, shader));
}

/// GL takes an offset into a buffer in the guise of a pointer.
const void* Offset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// The first row that changed after that revision, and the row after the last; equal when none did.
std::pair<int, int> RowsAfter(const std::vector<unsigned>& rowRevisions, unsigned revision) {
    // Revisions {3, 7, 3, 9, 2} after 5 give {1, 4}: a single span, with the unchanged row 2
    // inside it.
    const auto isNewer = [revision](unsigned row) { return row > revision; };
    const auto first = std::ranges::find_if(rowRevisions, isNewer);
    if (first == rowRevisions.end()) return {0, 0};
    const auto last = std::ranges::find_if(rowRevisions.rbegin(), rowRevisions.rend(), isNewer);
    return {static_cast<int>(first - rowRevisions.begin()), static_cast<int>(rowRevisions.rend() - last)};
}

void AttachStorage(GLenum attachment, GLuint buffer, GLenum format, Size size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, buffer);
    // Plain storage is asked for with 0, since a driver may round 1 up to more samples, which
    // `ReadPixels` could not read.
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
}

}  // namespace

Handle::Handle(Kind objectKind) : kind(objectKind) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

Handle::~Handle() {
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

// A throw from here still deletes the GL program, because the `Handle` member is already complete.
Program::Program(std::string_view vertexFile, std::string_view fragmentFile) {
    AttachShader(program, GL_VERTEX_SHADER, vertexFile);
    AttachShader(program, GL_FRAGMENT_SHADER, fragmentFile);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        throw FatalError(fmt::format("shaders/{} with shaders/{}: {}", vertexFile, fragmentFile,
                                     FirstLogLine(glGetProgramInfoLog, program)));
    }
}

void Program::Use() const {
    glUseProgram(program);
}

int Program::Uniform(const char* name) const {
    return glGetUniformLocation(program, name);
}

void Set(int uniform, float value) {
    glUniform1f(uniform, value);
}

void Set(int uniform, Vec2 value) {
    glUniform2f(uniform, value.x, value.y);
}

void Set(int uniform, Vec3 value) {
    glUniform3f(uniform, value.x, value.y, value.z);
}

void Set(int uniform, Color value) {
    glUniform4f(uniform, value.r, value.g, value.b, value.a);
}

void Set(int uniform, const glm::mat3& value) {
    // Not transposed: glm stores a matrix column by column, as GL expects it.
    glUniformMatrix3fv(uniform, 1, GL_FALSE, &value[0][0]);
}

void Set(int uniform, const Mat4& value) {
    glUniformMatrix4fv(uniform, 1, GL_FALSE, &value[0][0]);
}

Geometry::Geometry(std::array<int, 3> floatsPerAttribute) {
    // The vertex array is bound first because it records the index buffer and the attribute
    // layout. It does not record the `GL_ARRAY_BUFFER` binding, but each glVertexAttribPointer
    // call takes the buffer bound at that moment, so `vertices` must be bound before the loop.
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices);
    // For {2, 2, 4} the stride is 32 bytes and the offsets are 0, 8 and 16. Shaders have to take
    // the attributes at locations 0, 1 and 2.
    const int stride = std::reduce(floatsPerAttribute.begin(), floatsPerAttribute.end()) * int{sizeof(float)};
    size_t offset = 0;
    for (GLuint attribute = 0; attribute < floatsPerAttribute.size(); ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, floatsPerAttribute[attribute], GL_FLOAT, GL_FALSE, stride,
                              Offset(offset));
        offset += floatsPerAttribute[attribute] * sizeof(float);
    }
}

void Geometry::Upload(std::span<const std::byte> bytes, bool changesOften) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices);
    glBufferData(GL_ARRAY_BUFFER, std::ssize(bytes), bytes.data(),
                 changesOften ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW);
}

void Geometry::SetTriangles(std::span<const std::uint32_t> corners) {
    // The index buffer binding belongs to the vertex array. Without this line the indices would go
    // into the buffer of whichever array was bound last.
    glBindVertexArray(array);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(std::as_bytes(corners)), corners.data(), GL_STATIC_DRAW);
    indexCount = static_cast<int>(corners.size());
}

void Geometry::DrawTriangles() const {
    glBindVertexArray(array);
    glDrawElements(GL_TRIANGLES, indexCount, GL_UNSIGNED_INT, nullptr);
}

// The index pattern is the same for each quad, so one list serves all calls and is rebuilt only
// when it is too short. `firstVertex` must be a multiple of 4, and vertices left over after the
// last full quad are not drawn. Four vertices from vertex 8 on become 6 indices from index 12 on.
void Geometry::DrawQuads(int firstVertex, int vertexCount) {
    if (vertexCount == 0) return;
    const int first = firstVertex / 4 * 6, count = vertexCount / 4 * 6;
    if (first + count > indexCount) {
        std::vector<std::uint32_t> corners;
        // Makes twice what is needed, so that a slowly growing list is seldom rebuilt: 18 wanted
        // indices give 36, enough for 6 quads.
        for (std::uint32_t quad = 0; std::ssize(corners) / 2 < first + count; quad += 4) {
            corners.insert(corners.end(), {quad, quad + 1, quad + 2, quad, quad + 2, quad + 3});
        }
        SetTriangles(corners);
    }
    glBindVertexArray(array);
    glDrawElements(GL_TRIANGLES, count, GL_UNSIGNED_INT, Offset(first * sizeof(std::uint32_t)));
}

void Geometry::DrawLines(int firstVertex, int vertexCount) const {
    glBindVertexArray(array);
    glDrawArrays(GL_LINES, firstVertex, vertexCount);
}

Texture::Texture() {
    Bind();
    // The default minifying filter wants mipmaps. As none are made, the texture would be
    // incomplete and sample as black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void Texture::Allocate(Size size) {
    Bind();
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    // Makes the next `Upload` send the whole bitmap, as there is no earlier revision here to build
    // on.
    heldSize = Size(0);
}

void Texture::Upload(const Bitmap& bitmap) {
    const Size size(bitmap.width, bitmap.height);
    const bool isUpdate = size == heldSize && std::ssize(bitmap.rowRevisions) == size.y;
    // Rows are sent in part only if the size is unchanged and each row has a revision; otherwise
    // the whole bitmap goes, even if nothing changed. `heldRevision` has to be read here, before
    // it is overwritten below.
    const auto [first, end] = isUpdate ? RowsAfter(bitmap.rowRevisions, heldRevision) : std::pair(0, size.y);
    heldSize = size;
    heldRevision = bitmap.revision;
    if (first == end) return;

    // Multiplied before filtering, or the colour of clear pixels would bleed into the edges.
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * size.x;
    std::vector<std::uint8_t> pixels(bitmap.pixels.begin() + first * rowBytes,
                                     bitmap.pixels.begin() + end * rowBytes);
    for (size_t at = 0; at + 3 < pixels.size(); at += 4) {
        std::uint8_t* pixel = &pixels[at];
        // Adding 127 rounds to the nearest value: 200 at alpha 128 becomes 25727 / 255 = 100. At
        // alpha 255 a channel keeps its value.
        for (int channel = 0; channel < 3; ++channel)
            pixel[channel] = (pixel[channel] * pixel[3] + 127) / 255;
    }
    Bind();
    if (isUpdate) {
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, first, size.x, end - first, GL_RGBA, GL_UNSIGNED_BYTE,
                        pixels.data());
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    }
}

void Texture::Bind() const {
    glBindTexture(GL_TEXTURE_2D, texture);
}

void Target::Begin(Size newSize, int newSamples) {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    // Storage is renewed only when the size or the sample count changes. Nothing is cleared here,
    // so the caller has to do that before drawing.
    if (size != newSize || samples != newSamples) {
        size = newSize;
        samples = newSamples;
        AttachStorage(GL_COLOR_ATTACHMENT0, color, GL_RGBA8, size, samples);
        AttachStorage(GL_DEPTH_ATTACHMENT, depth, GL_DEPTH_COMPONENT24, size, samples);
    }
    glViewport(0, 0, size.x, size.y);
}

void Target::CopyTo(Texture& texture) const {
    texture.Allocate(size);
    // The blit merges the samples of each pixel. It leaves `copier` as the draw framebuffer, so
    // `Begin` or `BeginScreen` must come before any further drawing.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, copier);
    glFramebufferTexture2D(GL_DRAW_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Name(), 0);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

Bitmap Target::ReadPixels() const {
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{4} * size.x;
    Bitmap bitmap{size.x, size.y, std::vector<std::uint8_t>(rowBytes * size.y)};
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    // GL delivers the bottom row first, so rows change places from the ends inward: of 5 rows, 0
    // swaps with 4 and 1 with 3, and the middle one stays.
    for (int row = 0; row < size.y / 2; ++row) {
        const auto top = bitmap.pixels.begin() + row * rowBytes;
        std::swap_ranges(top, top + rowBytes, bitmap.pixels.end() - (row + 1) * rowBytes);
    }
    return bitmap;
}

void BeginScreen(Size size) {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
}

void Clear(Color color) {
    // glClear obeys the depth mask, which `ScenePass::Draw` leaves off.
    glDepthMask(GL_TRUE);
    glClearColor(color.r, color.g, color.b, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

bool IsSoftware() {
    // The search minds upper and lower case, and a name without any of these marks counts as
    // hardware.
    const std::string_view name = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return std::ranges::any_of(std::array{"llvmpipe", "softpipe", "SwiftShader", "Software"},
                               [&](const char* mark) { return name.find(mark) != std::string_view::npos; });
}

}  // namespace skidline::gl
