-- Makes a list of functions that run once a frame, each with its owner as `self`, in the order they were added.
return function()
  local list, entries = {}, {}

  function list.add(step, owner)
    list.remove(owner)
    entries[#entries + 1] = {step = step, owner = owner}
  end

  -- Takes (owner) or (function, owner). The entry is only marked, since the list may be running.
  function list.remove(first, second)
    for _, entry in ipairs(entries) do
      if entry.owner == (second or first) then entry.step = nil end
    end
  end

  function list.run(...)
    for index = #entries, 1, -1 do
      if not entries[index].step then table.remove(entries, index) end
    end
    for _, entry in ipairs(entries) do
      if entry.step then entry.step(entry.owner, ...) end
    end
  end

  return list
end
