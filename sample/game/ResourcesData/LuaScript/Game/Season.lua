-- The event that is on. A hot update brings the next one.
return {titleKey = "harvest"}
