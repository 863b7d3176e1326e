:userdoc.
.* no panel at all
:euserdoc.
