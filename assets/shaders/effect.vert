#version 300 es
// Particles, trails, skid marks and debug lines.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 falloff;
layout(location = 2) in vec4 color;

uniform mat4 toClip;

out vec3 place;
out vec4 shade;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    place = falloff;
    shade = color;
}
