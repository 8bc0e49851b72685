// The fog over the map: the fog camera's image, in which white is clear, multiplied into what is drawn below it.
@shader WorldMap/FogOverlay
@queue 3500
@blend multiply
@cull off
@depth off

uniform sampler2D _MainTex;
varying vec2 vUv;

@vertex
void main() {
  vUv = aUv;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
void main() {
  fragColor = vec4(texture(_MainTex, vUv).rgb, 1.0);
}
