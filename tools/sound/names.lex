hopkin : hh aa1 p k ih0 n
minka : m ih1 ng k ax0
mosko : m aa1 s k ow0
pipsy : p ih1 p s iy0
rolo : r ow1 l ow0
tumbo : t ah1 m b ow0
wheelo : w iy1 l ow0
