Kessra.exe /T5-2
