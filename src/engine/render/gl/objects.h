#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

#include "engine/math/color.h"
#include "engine/math/math.h"
#include "engine/render/draw_list.h"

/// Owners of OpenGL objects. Every colour in a texture or a target is multiplied by its alpha.
namespace skidline::gl {

using Size = glm::ivec2;

/// The name of one object, which it deletes.
class Handle {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    explicit Handle(Kind objectKind);
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    ~Handle();

    operator unsigned() const { return name; }

private:
    Kind kind;
    unsigned name = 0;
};

/// Two files of `assets/shaders/`, linked.
class Program {
public:
    Program(std::string_view vertexFile, std::string_view fragmentFile);

    void Use() const;
    /// For the `Set` functions, which ignore one that the program does not have.
    int Uniform(const char* name) const;

private:
    Handle program{Handle::Kind::Program};
};

// Each sets a uniform of the program in use.
void Set(int uniform, float value);
void Set(int uniform, Vec2 value);
void Set(int uniform, Vec3 value);
void Set(int uniform, Color value);
void Set(int uniform, const glm::mat3& value);
void Set(int uniform, const Mat4& value);

/// Vertices of three attributes made of floats, and the triangles between them.
class Geometry {
public:
    explicit Geometry(std::array<int, 3> floatsPerAttribute);

    template <class Vertex>
    void SetVertices(const std::vector<Vertex>& list, bool changesOften) {
        Upload(std::as_bytes(std::span(list)), changesOften);
    }
    void SetTriangles(std::span<const std::uint32_t> corners);

    void DrawTriangles() const;
    /// Takes each four vertices as a quad, in place of `SetTriangles`.
    void DrawQuads(int firstVertex, int vertexCount);
    void DrawLines(int firstVertex, int vertexCount) const;

private:
    void Upload(std::span<const std::byte> bytes, bool changesOften);

    Handle array{Handle::Kind::VertexArray};
    Handle vertices{Handle::Kind::Buffer};
    Handle indices{Handle::Kind::Buffer};
    int indexCount = 0;
};

class Texture {
public:
    Texture();

    void Allocate(Size size);
    /// After an upload of an earlier revision of the same bitmap, sends only the rows that moved on since, if
    /// the bitmap keeps their revisions.
    void Upload(const Bitmap& bitmap);
    void Bind() const;
    unsigned Name() const { return texture; }

private:
    Handle texture{Handle::Kind::Texture};
    Size heldSize{0};  ///< Of the bitmap uploaded last, or 0 once the texture holds anything else.
    unsigned heldRevision = 0;
};

/// Somewhere to draw other than the screen, with a depth buffer.
class Target {
public:
    /// Sends drawing here. It is multisampled for more than one sample.
    void Begin(Size newSize, int newSamples);
    /// Copies what was drawn, bottom row first.
    void CopyTo(Texture& texture) const;
    /// Only with one sample.
    Bitmap ReadPixels() const;

private:
    Handle framebuffer{Handle::Kind::Framebuffer};
    Handle copier{Handle::Kind::Framebuffer};
    Handle color{Handle::Kind::Renderbuffer};
    Handle depth{Handle::Kind::Renderbuffer};
    Size size;
    int samples = 0;
};

/// Sends drawing to the context's own surface.
void BeginScreen(Size size);
/// Colour and depth.
void Clear(Color color);
/// Whether the processor does the drawing.
bool IsSoftware();

}  // namespace skidline::gl
