#version 300 es
precision highp float;
in vec4 shade;
in float fog;
uniform float covers;  // 1 hides what lies behind, 0 adds to it.
out vec4 pixel;

void main() {
    pixel = vec4(shade.rgb, covers) * (shade.a * clamp(1.0 - fog, 0.0, 1.0));
}
