Madrel.exe /12
