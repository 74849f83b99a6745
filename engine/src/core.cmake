# nodes, actions, scheduler, touch, events, director
