-- An item that drifts across the sky, again and again, with the game's clock: it stands still while the clock does.
-- Its template's parameter is the speed, in units a second.
local EDGE = 4.5

local Cloud = {}

function Cloud:Awake(item)
  self.transform, self.speed = item.transform, tonumber(item:GetParamsIndex(0))
end

function Cloud:Update()
  local position = self.transform.localPosition
  position.x = position.x + self.speed * Host.Clock.deltaTime
  if position.x > EDGE then position.x = position.x - 2 * EDGE end
  self.transform.localPosition = position
end

function main() return Cloud end
