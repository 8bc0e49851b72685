-- What the framework reads of the city: `isMove` is true while the city takes no taps on its buildings.
return {isMove = false}
