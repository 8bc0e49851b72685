// A marching line: its band of the texture, as opaque as the first of the second texture coordinates says.
@shader WorldMap/MarchLine
@queue 3000
@blend alpha
@cull off
@depth test

uniform sampler2D _MainTex;
varying vec2 vUv;
varying float vOpacity;

@vertex
void main() {
  vUv = aUv;
  vOpacity = clamp(aUv2.x, 0.0, 1.0);
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
void main() {
  fragColor = texture(_MainTex, vUv);
  fragColor.a *= vOpacity;
}
