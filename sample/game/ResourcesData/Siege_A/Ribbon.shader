// An arrow's tail: a ribbon of _Color that fades from nothing at its end (u = 0) to _Color at the arrow (u = 1), seen
// from either side.
@shader Siege/Trail
@queue 3000
@blend alpha
@cull off
@depth test

uniform vec4 _Color;
varying float vAlong;

@vertex
void main() {
  vAlong = aUv.x;
  gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
}

@fragment
void main() { fragColor = vec4(_Color.rgb, _Color.a * vAlong); }
