Fendra.exe /30 /5
