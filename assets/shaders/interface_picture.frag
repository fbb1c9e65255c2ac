#version 300 es
precision highp float;
in vec2 place;
in vec4 shade;
uniform sampler2D picture;
out vec4 pixel;

void main() {
    pixel = texture(picture, place) * shade;
}
