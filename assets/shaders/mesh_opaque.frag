#version 300 es
precision highp float;
in vec4 shade;
in float fog;
uniform vec3 fogColor;
out vec4 pixel;

void main() {
    pixel = vec4(mix(shade.rgb, fogColor, clamp(fog, 0.0, 1.0)), 1.0);
}
