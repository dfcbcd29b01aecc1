# Picking a tool: pencils knocking together in a jar.
at 0 "$(woodblock A5)"
at 0.06 "$(woodblock D6)" 0.6
at 0.13 "$(woodblock B5)" 0.85
finish 0.28 -6
