#version 300 es
// Light is worked out per vertex: faces are flat anyway, and a software rasteriser pays dearly per pixel.
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 color;

uniform mat4 toClip;
uniform mat3 normalToWorld;
uniform vec4 tint;
uniform float lit;     // 0 or 1
uniform vec2 fogRamp;  // The share of fog is depth * x + y.
uniform vec3 toSun, sunlight, skyLight, groundLight;

out vec4 shade;
out float fog;

void main() {
    gl_Position = toClip * vec4(position, 1.0);
    vec3 facing = normalToWorld * normal;
    facing *= inversesqrt(max(dot(facing, facing), 1e-20));
    vec3 light = mix(groundLight, skyLight, facing.y * 0.5 + 0.5) + sunlight * max(dot(facing, toSun), 0.0);
    shade = color * tint * vec4(mix(vec3(1.0), light, lit), 1.0);
    // Clamped only per pixel, so that it stays right across a triangle that reaches the horizon.
    fog = gl_Position.w * fogRamp.x + fogRamp.y;
}
