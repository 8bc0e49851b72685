-- An item that drifts across the sky, again and again. Its template's parameter is the speed, in units a second.
local EDGE = 4.5

local Cloud = {}

function Cloud:Awake(item)
  self.transform, self.speed = item.transform, tonumber(item:GetParamsIndex(0))
end

function Cloud:Update(seconds)
  local position = self.transform.localPosition
  position.x = (position.x + self.speed * seconds + EDGE) % (2 * EDGE) - EDGE
  self.transform.localPosition = position
end

function main() return Cloud end
