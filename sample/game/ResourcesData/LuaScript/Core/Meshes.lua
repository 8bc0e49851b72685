-- Meshes that the scenes make for themselves.
local Meshes = {}

-- A box of one unit about its origin. Each face is two triangles, clockwise as seen from outside.
function Meshes.box()
  local FACES = {
    {normal = {1, 0, 0}, up = {0, 1, 0}}, {normal = {-1, 0, 0}, up = {0, 1, 0}},
    {normal = {0, 1, 0}, up = {0, 0, 1}}, {normal = {0, -1, 0}, up = {0, 0, 1}},
    {normal = {0, 0, 1}, up = {0, 1, 0}}, {normal = {0, 0, -1}, up = {0, 1, 0}},
  }
  local vertices, normals, uvs, triangles = {}, {}, {}, {}
  for _, face in ipairs(FACES) do
    local n = Host.Vector3(unpack(face.normal))
    local up = Host.Vector3(unpack(face.up))
    local right = Host.Vector3.Cross(n, up)
    local first = #vertices
    for _, corner in ipairs({{-1, -1}, {1, 1}, {1, -1}, {-1, 1}}) do
      table.insert(vertices, (n + right * corner[1] + up * corner[2]) * 0.5)
      table.insert(normals, n)
      table.insert(uvs, Host.Vector2((corner[1] + 1) / 2, (corner[2] + 1) / 2))
    end
    for _, index in ipairs({0, 1, 2, 0, 3, 1}) do table.insert(triangles, first + index) end
  end
  local mesh = Host.Mesh()
  mesh.vertices, mesh.normals, mesh.uvs, mesh.triangles = vertices, normals, uvs, triangles
  return mesh
end

-- A square of one unit about its origin on the x-y plane, facing -z, with the whole texture on it.
function Meshes.quad()
  local mesh = Host.Mesh()
  local towardsViewer = Host.Vector3(0, 0, -1)
  mesh.vertices = {Host.Vector3(-0.5, -0.5, 0), Host.Vector3(-0.5, 0.5, 0), Host.Vector3(0.5, 0.5, 0),
                   Host.Vector3(0.5, -0.5, 0)}
  mesh.uvs = {Host.Vector2(0, 0), Host.Vector2(0, 1), Host.Vector2(1, 1), Host.Vector2(1, 0)}
  mesh.normals = {towardsViewer, towardsViewer, towardsViewer, towardsViewer}
  mesh.triangles = {0, 1, 2, 0, 2, 3}
  return mesh
end

return Meshes
