# Replaces TO with a copy of the seed corpus in FROM.
file(REMOVE_RECURSE "${TO}")
file(COPY "${FROM}/" DESTINATION "${TO}")
