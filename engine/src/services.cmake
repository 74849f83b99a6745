# store, http, files, log, audio, device, purchases
