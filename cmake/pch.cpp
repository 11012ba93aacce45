// Builds the precompiled header the libraries above the platform share.
