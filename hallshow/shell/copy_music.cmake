# Copies the music folder beside the program when the sources have one.
# cmake -DSRC=<assets/hallshow/music> -DDST=<bin/music> -P copy_music.cmake
if(EXISTS "${SRC}")
    file(COPY "${SRC}/" DESTINATION "${DST}")
endif()
