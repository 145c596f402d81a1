Madrel.exe /5.7
