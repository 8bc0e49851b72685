-- Plays the events of Sounds/Main.bank.
local sounds = SoundBankManager.instance

local Sound = {}

-- The bank must have been copied out of the package first.
function Sound.load()
  if not Host.Object.IsAlive(sounds.soundObject) then -- it outlasts a restart
    local speaker = Host.SceneObject("Sound")
    speaker:AddComponent(Host.SoundSetup)
    speaker:KeepAcrossLoads()
    sounds:setSoundObject(speaker)
  end
  sounds:LoadBank("Main")
end

-- Gives the id of the playing sound, or 0.
function Sound.play(event)
  return sounds:playVoice(event)
end

return Sound
