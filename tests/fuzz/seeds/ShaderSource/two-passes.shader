@shader Seed
@queue 3000
@default _Color 1 1 1 1
@blend alpha
@cull off
@depth test
@include PanelClip.glsl
varying vec2 vUv;
@vertex
void main() {}
@pass
@fragment
void main() {}
@pass
@blend add
@fragment
void main() {}
