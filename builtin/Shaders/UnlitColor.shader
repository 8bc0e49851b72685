// Opaque: _Color times the vertex colour.
@shader Unlit/Color
@default _Color 1 1 1 1

uniform vec4 _Color;
varying vec2 vUv;
varying vec4 vColor;

@vertex
@include PlainVertex.glsl

@fragment
void main() { fragColor = _Color * vColor; }
