// A sprite in the day-light: its setter's colour darkens it, but only the colour's red, green and blue count, so that
// the night does not make the buildings see-through.
@shader City/SpriteInLight
@queue 3000
@blend alpha
@cull off
@depth test
@default _SpriteColor 1 1 1 1

uniform sampler2D _MainTex;
uniform vec4 _SpriteColor;
varying vec2 vUv;

@vertex
void main() {
  vUv = aUv;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
void main() {
  fragColor = texture(_MainTex, vUv) * vec4(_SpriteColor.rgb, 1.0);
}
