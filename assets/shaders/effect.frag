#version 300 es
precision highp float;
in vec3 place;  // xy within a disc of radius 1; z is how hard the disc's edge is.
in vec4 shade;
out vec4 pixel;

void main() {
    float cover = clamp((1.0 - dot(place.xy, place.xy)) * place.z, 0.0, 1.0);
    pixel = shade * (cover * cover);
}
